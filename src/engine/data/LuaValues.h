#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>

#include "engine/reflection/Value.h"

struct lua_State;

namespace zelmar {

inline constexpr const char* kDescriptionMetatable = "Description";

/// Plain tables alike in their items and fields, the tables among them alike by identity.
struct SameContent {
  bool operator()(const Value& a, const Value& b) const;
};
struct ContentHash {
  std::size_t operator()(const Value& table) const;
};

/// What conversions keep from one to the next: each description converted once, and one copy of each plain
/// table, which data repeats at every turn: positions, colours, lists of names, whole sets of settings. A
/// description is known by a number that Lua keeps beside its table for as long as the table lives, so Lua
/// may collect what no file can reach any more.
struct LuaReadCache {
  std::map<std::int64_t, Value> descriptions;
  std::unordered_set<Value, ContentHash, SameContent> plainTables;
  std::int64_t lastDescription = 0;
};

/// Lets go of the descriptions whose tables Lua has collected, which no conversion can meet again. Call it
/// after a whole collection.
void ForgetCollectedDescriptions(lua_State* lua, LuaReadCache& cache);

/// Converts what is on the Lua stack at `index`; named fields come out sorted. Throws a `DataError` for
/// functions, lists with holes and tables that hold themselves.
Value ReadLuaValue(lua_State* lua, int index, LuaReadCache* cache = nullptr);

}  // namespace zelmar
