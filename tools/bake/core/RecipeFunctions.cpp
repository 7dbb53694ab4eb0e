/*
 * Gives Lua scripts C++ functions for noise, blending and colour by registering them as globals.
 * They read their arguments by position from the Lua stack, where a wrong type raises a Lua error,
 * and push their results as numbers. The ramp instead returns a closure that holds its colour
 * stops and samples them at each call.
 */
#include "bake/core/RecipeFunctions.h"

#include <algorithm>
#include <vector>

#include <lauxlib.h>
#include <lua.h>

#include "bake/core/Image.h"
#include "bake/core/Noise.h"

namespace zelmar {
namespace {

float Number(lua_State* lua, int index) { return static_cast<float>(luaL_checknumber(lua, index)); }
float Number(lua_State* lua, int index, float fallback) {
  return static_cast<float>(luaL_optnumber(lua, index, fallback));
}
// Drops the fraction toward zero, so 2.9 gives 2 and -0.5 gives 0. The value passes through a
// float, which holds whole numbers exactly up to 16777216.
int Whole(lua_State* lua, int index, float fallback) {
  return static_cast<int>(Number(lua, index, fallback));
}
glm::vec2 Point(lua_State* lua) { return {Number(lua, 1), Number(lua, 2)}; }

template <typename... Numbers>
int Return(lua_State* lua, Numbers... numbers) {
  (lua_pushnumber(lua, numbers), ...);
  return sizeof...(numbers);
}

/// One count for both axes, or a pair.
glm::ivec2 Cells(lua_State* lua, int index) {
  if (!lua_istable(lua, index)) return glm::ivec2(std::max(1, Whole(lua, index, 1)));
  lua_rawgeti(lua, index, 1);
  lua_rawgeti(lua, index, 2);
  // {8, 2} gives 8 by 2, and {8} gives 8 by 1, since an absent entry falls back to 1.
  const glm::ivec2 cells(Whole(lua, -2, 1), Whole(lua, -1, 1));
  lua_pop(lua, 2);
  return glm::max(cells, 1);
}

Octaves ReadOctaves(lua_State* lua) {
  // The point takes arguments 1 and 2, so the layers start at 3. Leaving out the cells gives 1
  // here, not the 4 of a default Octaves.
  return {.cells = Cells(lua, 3),
          .count = Whole(lua, 4, 4),
          .seed = Whole(lua, 5, 0),
          .gain = Number(lua, 6, 0.5f)};
}

glm::vec4 Color(lua_State* lua, int index) {
  const char* text = luaL_checkstring(lua, index);
  const auto color = ParseHexColor(text);
  if (!color) luaL_error(lua, "'%s' is not a colour such as #FBE25D", text);
  return color.value_or(glm::vec4());
}

int Fbm(lua_State* lua) { return Return(lua, FractalNoise(Point(lua), ReadOctaves(lua))); }
int Ridged(lua_State* lua) { return Return(lua, RidgedNoise(Point(lua), ReadOctaves(lua))); }

int Cellular(lua_State* lua) {
  const CellSample sample = CellularNoise(Point(lua), Cells(lua, 3), Whole(lua, 4, 0));
  return Return(lua, sample.nearest, sample.second, sample.value);
}

int Hash(lua_State* lua) {
  return Return(lua, WhiteNoise({Whole(lua, 1, 0), Whole(lua, 2, 0)}, Whole(lua, 3, 0)));
}

int Clamp(lua_State* lua) {
  return Return(lua, glm::clamp(Number(lua, 1), Number(lua, 2, 0), Number(lua, 3, 1)));
}

// The share is not limited: mixing 0 and 10 by 1.5 gives 15.
int Mix(lua_State* lua) { return Return(lua, glm::mix(Number(lua, 1), Number(lua, 2), Number(lua, 3))); }

int Smoothstep(lua_State* lua) {
  return Return(lua, glm::smoothstep(Number(lua, 1), Number(lua, 2), Number(lua, 3)));
}

int Rgb(lua_State* lua) {
  const glm::vec4 color = Color(lua, 1);
  return Return(lua, color.r, color.g, color.b);
}

struct RampStop {
  float position;
  glm::vec4 color;
};

int SampleRamp(lua_State* lua) {
  const auto* stops = static_cast<const RampStop*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const size_t count = lua_rawlen(lua, lua_upvalueindex(1)) / sizeof(RampStop);
  const float position = Number(lua, 1);
  // From the second stop on, finds the first at or beyond the position, or else the last. With
  // stops at 0, 0.4 and 1, position 0.7 falls between the last two with a share of 0.5. The
  // positions must rise for this to work.
  size_t next = 1;
  while (next + 1 < count && stops[next].position < position) ++next;
  const RampStop& from = stops[next - 1];
  const RampStop& to = stops[next];
  // The lower bound keeps two stops at one position from dividing by zero; the clamp below holds
  // the end colours outside the ramp.
  const float share = (position - from.position) / std::max(to.position - from.position, 1e-6f);
  const glm::vec4 color = glm::mix(from.color, to.color, std::clamp(share, 0.0f, 1.0f));
  return Return(lua, color.r, color.g, color.b, color.a);
}

int Ramp(lua_State* lua) {
  luaL_checktype(lua, 1, LUA_TTABLE);
  std::vector<RampStop> stops;
  for (int index = 1; lua_rawgeti(lua, 1, index) == LUA_TTABLE; ++index) {
    lua_rawgeti(lua, -1, 1);
    lua_rawgeti(lua, -2, 2);
    stops.push_back({Number(lua, -2), Color(lua, -1)});
    lua_pop(lua, 3);
  }
  luaL_argcheck(lua, stops.size() >= 2, 1, "a ramp needs at least two { position, colour } stops");
  // Lua owns this block and collects it once the closure is gone. Its length alone tells
  // SampleRamp how many stops there are.
  void* memory = lua_newuserdatauv(lua, stops.size() * sizeof(RampStop), 0);
  std::uninitialized_copy(stops.begin(), stops.end(), static_cast<RampStop*>(memory));
  lua_pushcclosure(lua, SampleRamp, 1);
  return 1;
}

}  // namespace

void AddRecipeFunctions(lua_State* lua) {
  constexpr luaL_Reg kFunctions[] = {{"fbm", Fbm},   {"ridged", Ridged}, {"cellular", Cellular},
                                     {"hash", Hash}, {"clamp", Clamp},   {"smoothstep", Smoothstep},
                                     {"mix", Mix},   {"rgb", Rgb},       {"ramp", Ramp}};
  for (const luaL_Reg& function : kFunctions) lua_register(lua, function.name, function.func);
}

}  // namespace zelmar
