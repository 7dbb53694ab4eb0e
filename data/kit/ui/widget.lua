-- How the kit's widgets are made.
local RECT_OPTIONS = { "anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "width", "height",
                       "margin", "fit", "grow", "ignoreLayout" }
local OBJECT_OPTIONS = { "active", "rotation", "scale", "tag" }

local function pick(options, names)
  local picked = {}
  for _, name in ipairs(names) do picked[name] = options[name] end
  return picked
end

local function items(options) return table.move(options, 1, #options, 1, {}) end

-- A stretched side fills the parent, so a default size must not be added to it.
local function rect(defaults, options)
  local fields = merge(pick(defaults, RECT_OPTIONS), pick(options, RECT_OPTIONS))
  local anchor = type(fields.anchor) == "string" and fields.anchor or ""
  if options.size then
    fields.width, fields.height = options.width, options.height
  elseif anchor:find "^stretch" or options.anchorMax then
    local wide = anchor == "stretch" or anchor:find "top" or anchor:find "bottom" or anchor:find "x$"
    local tall = anchor == "stretch" or not wide
    if wide or options.anchorMax then fields.width = options.width or 0 end
    if tall or options.anchorMax then fields.height = options.height or 0 end
  end
  return UiRect(fields)
end

-- Makes `widget "Name" { options }` from default options and a function that returns the object's body.
-- With `holder`, the caller's items go into the descendant of that name.
local function define(defaults, build, holder)
  return function(name)
    return function(given)
      local options = merge(defaults, given)
      -- A widget that fills its parent by default sits in the middle once it is given a size.
      local sized = given.size or given.width or given.height
      if sized and options.anchor == "stretch" and not given.anchor then options.anchor = nil end
      local layout = rect(merge(defaults, { anchor = options.anchor or "center" }), given)
      local made = object(name) { pick(options, OBJECT_OPTIONS), layout, build(options) }
      return made { holder and override(holder)(items(given)) or items(given) }
    end
  end
end

return { define = define, pick = pick }
