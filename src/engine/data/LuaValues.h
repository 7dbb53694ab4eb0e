#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/reflection/Value.h"

struct lua_State;

namespace zelmar {

inline constexpr const char* kDescriptionMetatable = "Description";

/// What conversions keep from one to the next: each description converted once, and one copy of each short
/// list of numbers, which data repeats at every turn. A description is known by a number that Lua keeps
/// beside its table for as long as the table lives, so Lua may collect what no file can reach any more.
struct LuaReadCache {
  std::map<std::int64_t, Value> descriptions;
  std::map<std::string, Value> numberLists;
  std::int64_t lastDescription = 0;
};

/// Converts what is on the Lua stack at `index`; named fields come out sorted. Throws a `DataError` for
/// functions, lists with holes and tables that hold themselves.
Value ReadLuaValue(lua_State* lua, int index, LuaReadCache* cache = nullptr);

}  // namespace zelmar
