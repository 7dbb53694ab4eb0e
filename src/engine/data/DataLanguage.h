#pragma once

#include <string_view>

namespace zelmar {

/// The words that data files can use, and nothing else. The chunk takes the metatable of descriptions and
/// two native functions, and returns `require` and `release`. LuaValues.cpp reads the descriptions it makes.
inline constexpr std::string_view kDataLanguage = R"lua(
local Description, here, compile = ...

local function fail(message)
  local file, line = here()
  error(file and ("%s:%d: %s"):format(file, line, message) or message, 0)
end

local function merge(...)
  local merged = {}
  for i = 1, select("#", ...) do
    for key, value in pairs(select(i, ...) or {}) do merged[key] = value end
  end
  return merged
end

local function describe(kind, name, type_name, body)
  if type(name) ~= "string" then fail("expected a name, found " .. type(name)) end
  local file, line = here()
  return setmetatable({ kind = kind, name = name, type = type_name, body = body or {}, file = file, line = line },
                      Description)
end

-- Calling a description gives a changed copy: a type takes a name or fields, an object one more body.
function Description.__call(original, more)
  local copy = setmetatable(merge(original), Description)
  local plain = type(more) == "table" and not getmetatable(more)
  if copy.kind == "Typed" and type(more) == "string" then
    copy.name = more
  elseif copy.kind == "Typed" and plain then
    copy.body = merge(copy.body, more)
  elseif type(more) == "table" and (copy.kind == "Object" or copy.kind == "Instance" or copy.kind == "Override") then
    copy.body = merge(copy.body, { [#copy.body + 1] = plain and more or { more } })
  else
    fail("expected { ... } here; is a comma missing?")
  end
  return copy
end

local function sorted_pairs(map)
  local keys = {}
  for key in pairs(map) do keys[#keys + 1] = key end
  table.sort(keys, function(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return a < b
  end)
  local i = 0
  return function()
    i = i + 1
    return keys[i], map[keys[i]]
  end
end

local words = {
  assert = assert, error = error, ipairs = ipairs, pairs = sorted_pairs, select = select, tonumber = tonumber,
  tostring = tostring, type = type, string = string, table = table, utf8 = utf8, math = math, merge = merge,
}
math.random, math.randomseed, string.dump = nil, nil, nil

for word, kind in pairs { object = "Object", instance = "Instance", override = "Override",
                          ref = "RefLink", asset = "AssetLink", template = "TemplateLink" } do
  words[word] = function(name, type_name) return describe(kind, name, type_name) end
end

function words.call(target, member, ...)
  local body = table.pack(target, ...)
  for i = 1, body.n do
    if body[i] == nil then fail("call has a nil target or argument") end
  end
  body.n = nil
  return describe("Call", member, nil, body)
end

local sandbox = setmetatable({}, {
  __index = function(_, word)
    if words[word] then return words[word] end
    if word:match "^%u" then return describe("Typed", "", word) end
    fail(("unknown name '%s'"):format(word))
  end,
  __newindex = function(_, word) fail(("'%s' must be local"):format(word)) end,
})

local results, under_way, shared = {}, {}, {}
function words.require(name)
  if next(under_way) then shared[name] = true end
  if results[name] ~= nil then return results[name] end
  if under_way[name] then fail(("%s.lua requires itself"):format(name)) end
  local chunk, problem = compile(name)
  if not chunk then fail(problem) end
  debug.setupvalue(chunk, 1, sandbox)

  under_way[name] = true
  local finished, result = pcall(chunk)
  under_way[name] = nil
  if not finished then error(result, 0) end
  if result == nil then fail(("%s.lua:1: the file returns nothing"):format(name)) end
  results[name] = result
  return result
end

-- Once the game has read what a file returns, Lua need not keep it, unless other files require it too and
-- must be given the same tables again. A file released and then required is run anew.
local function release(name)
  if not shared[name] then results[name] = nil end
end

return words.require, release
)lua";

}  // namespace zelmar
