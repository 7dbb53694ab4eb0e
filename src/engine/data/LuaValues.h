#pragma once

#include <map>
#include <string>

#include "engine/reflection/Value.h"

struct lua_State;

namespace zelmar {

inline constexpr const char* kDescriptionMetatable = "Description";

/// What conversions keep from one to the next: each description converted once, whose table the caller
/// must keep alive in Lua, and one copy of each short list of numbers, which data repeats at every turn.
struct LuaReadCache {
  std::map<const void*, Value> descriptions;
  std::map<std::string, Value> numberLists;
};

/// Converts what is on the Lua stack at `index`; named fields come out sorted. Throws a `DataError` for
/// functions, lists with holes and tables that hold themselves.
Value ReadLuaValue(lua_State* lua, int index, LuaReadCache* cache = nullptr);

}  // namespace zelmar
