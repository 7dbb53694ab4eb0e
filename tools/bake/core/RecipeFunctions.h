#pragma once

struct lua_State;

namespace zelmar {

/// Defines the globals that every recipe may call: noise, blending and colours. docs/art.md lists them.
void AddRecipeFunctions(lua_State* lua);

}  // namespace zelmar
