/*
 * Creates a Lua interpreter with four standard libraries, adds a require of its own and the recipe
 * globals, then runs a prelude that replaces pairs and removes loading and random functions. Only
 * then does the job's script run, so it sees the altered globals. The script's single result stays
 * on top of the stack for the caller.
 */
#include "bake/core/Sandbox.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "bake/core/RecipeFunctions.h"

namespace zelmar {
namespace {

/// Lua's own table order differs from one process to the next.
constexpr const char* kPrelude = R"(
  local next, type, sort = next, type, table.sort
  function pairs(t)
    local keys, index = {}, 0
    for key in next, t do keys[#keys + 1] = key end
    sort(keys, function(a, b)
      if type(a) ~= type(b) then return type(a) < type(b) end
      return a < b
    end)
    return function()
      index = index + 1
      return keys[index], t[keys[index]]
    end
  end
  load, loadfile, dofile, math.random, math.randomseed = nil
)";

/// require "sounds/kit/drums", or "sounds.kit.drums". Upvalues: the job, and the files already run.
int Require(lua_State* lua) {
  // A bare pointer: a recipe function called after loading can still reach the job here, so the
  // job has to live as long.
  Job& job = *static_cast<Job*>(lua_touserdata(lua, lua_upvalueindex(1)));
  std::string name = luaL_checkstring(lua, 1);
  // Checked before dots become slashes, since ".." could not be recognised afterwards.
  if (name.empty() || name.starts_with('/') || name.starts_with('.') || name.find("..") != name.npos) {
    return luaL_error(lua, "'%s' is not a file in the art folder", name.c_str());
  }
  std::replace(name.begin(), name.end(), '.', '/');
  if (lua_getfield(lua, lua_upvalueindex(2), name.c_str()) != LUA_TNIL) return 1;

  const std::filesystem::path file = job.artFolder / (name + ".lua");
  // Recorded before loading, so a file that fails to load is a dependency as well.
  job.dependencies.insert(file);
  if (luaL_loadfilex(lua, file.c_str(), "t") != LUA_OK) return lua_error(lua);
  lua_call(lua, 0, 1);
  // lua_setfield pops its value, so a copy goes into the cache and the original is returned. A nil
  // result is not remembered, and such a file runs again.
  lua_pushvalue(lua, -1);
  lua_setfield(lua, lua_upvalueindex(2), name.c_str());
  return 1;
}

void OpenLibraries(lua_State* lua, Job& job) {
  constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                     {"math", luaopen_math},
                                     {"string", luaopen_string},
                                     {"table", luaopen_table}};
  for (const luaL_Reg& library : kLibraries) {
    luaL_requiref(lua, library.name, library.func, 1);
    lua_pop(lua, 1);
  }
  lua_pushlightuserdata(lua, &job);
  lua_newtable(lua);
  lua_pushcclosure(lua, Require, 2);
  lua_setglobal(lua, "require");
  AddRecipeFunctions(lua);
}

}  // namespace

std::shared_ptr<lua_State> RunInSandbox(Job& job) {
  std::shared_ptr<lua_State> owner(luaL_newstate(), lua_close);
  lua_State* lua = owner.get();
  OpenLibraries(lua, job);
  // Whichever step fails first ends the chain and leaves its message on top, so one throw serves
  // all three.
  if (luaL_dostring(lua, kPrelude) || luaL_loadfilex(lua, job.source.c_str(), "t") ||
      lua_pcall(lua, 0, 1, 0)) {
    throw std::runtime_error(job.source.string() + ": " + luaL_tolstring(lua, -1, nullptr));
  }
  return owner;
}

}  // namespace zelmar
