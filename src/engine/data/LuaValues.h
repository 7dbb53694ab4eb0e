#pragma once

#include <map>

#include "engine/reflection/Value.h"

struct lua_State;

namespace zelmar {

inline constexpr const char* kDescriptionMetatable = "Description";

/// Converts what is on the Lua stack at `index`; named fields come out sorted. Throws a `DataError` for
/// functions, lists with holes and tables that hold themselves. With `descriptions`, each description is
/// converted only once; the caller must keep those tables alive in Lua.
Value ReadLuaValue(lua_State* lua, int index, std::map<const void*, Value>* descriptions = nullptr);

}  // namespace zelmar
