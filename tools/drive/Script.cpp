/*
 * Runs a Lua script against a playthrough. Every command becomes a global Lua function that
 * carries pointers to its command and to the game. A call turns the Lua arguments into values,
 * runs the command and pushes its result back; a failure on the way becomes a Lua error. A prelude
 * sets the random seed, the search path and wait_until before the script itself is loaded.
 */
#include "drive/Script.h"

#include <lua.hpp>

#include "drive/Playthrough.h"
#include "engine/data/LuaValues.h"

namespace zelmar {
namespace {

// Its three arguments are pushed by RunScript in this order. In wait_until, wait(0) still runs one
// frame, so the condition is tested between frames, and error level 2 blames the line that called
// it.
constexpr const char* kPrelude = R"lua(
local folder, seed, scenarios = ...
math.randomseed(seed)
-- The scenarios' helpers in lib/ serve every script, wherever it lives.
package.path = ("%s/?.lua;%s/../?.lua;%s/?.lua;%s"):format(folder, folder, scenarios, package.path)

function wait_until(condition, seconds)
  local limit = clock() + seconds
  while not condition() do
    if clock() >= limit then error(("still waiting after %g seconds"):format(seconds), 2) end
    wait(0)
  end
end
)lua";

void Push(lua_State* lua, const Value& value);

void PushTable(lua_State* lua, const Table& table) {
  // Every level of nesting keeps its table on the stack while a child is pushed, so each level
  // asks for its own room.
  luaL_checkstack(lua, 2, "a result is nested too deeply");
  lua_newtable(lua);
  lua_Integer index = 0;
  for (const Value& item : table.items) {
    Push(lua, item);
    lua_rawseti(lua, -2, ++index);
  }
  for (const auto& [name, field] : table.fields) {
    Push(lua, field);
    lua_setfield(lua, -2, name.c_str());
  }
}

// A vector becomes {x=, y=, z=} and an object its name.
void Push(lua_State* lua, const Value& value) {
  const Handle* handle = value.If<Handle>();
  if (const auto* flag = value.If<bool>()) {
    lua_pushboolean(lua, *flag);
  } else if (const auto* integer = value.If<std::int64_t>()) {
    lua_pushinteger(lua, *integer);
  } else if (const auto* real = value.If<double>()) {
    lua_pushnumber(lua, *real);
  } else if (const auto* text = value.If<std::string>()) {
    lua_pushlstring(lua, text->data(), text->size());
  } else if (const auto* numbers = value.If<Value::Numbers>()) {
    Table parts;
    // A count of 3 gives the fields x, y and z; the letters allow for four at most.
    for (int i = 0; i < numbers->count; ++i)
      parts.fields.emplace_back(std::string(1, "xyzw"[i]), numbers->values[i]);
    PushTable(lua, parts);
  } else if (const Table* table = value.IfTable()) {
    PushTable(lua, *table);
  } else if (handle && handle->Find()) {
    lua_pushstring(lua, handle->Find()->Name().c_str());
  } else {
    lua_pushnil(lua);
  }
}

int CallCommand(lua_State* lua) {
  const auto& command = *static_cast<const Command*>(lua_touserdata(lua, lua_upvalueindex(1)));
  auto& game = *static_cast<Playthrough*>(lua_touserdata(lua, lua_upvalueindex(2)));
  try {
    std::vector<Value> arguments;
    for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(ReadLuaValue(lua, i));
    Push(lua, command.run(game, Arguments(std::move(arguments))));
    return 1;
  } catch (const std::exception& error) {
    return luaL_error(lua, "%s: %s", std::string(command.usage).c_str(), error.what());
  }
}

int AddTraceback(lua_State* lua) {
  // An error can be any Lua value, so it is turned into text first. Level 1 leaves this handler
  // out of the trace.
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

}  // namespace

void RunScript(const std::filesystem::path& file, Playthrough& game, const std::vector<Command>& commands) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
  lua_State* lua = state.get();
  luaL_openlibs(lua);
  for (const Command& command : commands) {
    // Lua keeps bare addresses, so the commands and the game must stay in place until the state is
    // closed at the end of this function.
    lua_pushlightuserdata(lua, const_cast<Command*>(&command));
    lua_pushlightuserdata(lua, &game);
    lua_pushcclosure(lua, &CallCommand, 2);
    // "key(name, down)" is cut at the bracket and registered as "key".
    lua_setglobal(lua, std::string(command.usage.substr(0, command.usage.find('('))).c_str());
  }

  // Stays at stack index 1, which the last argument of both protected calls refers to.
  lua_pushcfunction(lua, &AddTraceback);
  luaL_loadstring(lua, kPrelude);
  lua_pushstring(lua, std::filesystem::absolute(file).parent_path().c_str());
  lua_pushinteger(lua, static_cast<lua_Integer>(game.GetPlatform().RandomSeed()));
  lua_pushstring(lua, ZELMAR_SCENARIOS_FOLDER);
  // Stops at the first step that fails, which leaves its message on top of the stack for the
  // exception below.
  const bool passed = lua_pcall(lua, 3, 0, 1) == LUA_OK && luaL_loadfile(lua, file.c_str()) == LUA_OK &&
                      lua_pcall(lua, 0, 0, 1) == LUA_OK;
  if (!passed) throw std::runtime_error(lua_tostring(lua, -1));
}

}  // namespace zelmar
