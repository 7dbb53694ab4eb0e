/*
 * Wraps values of a Lua interpreter so that C++ can read them with checked types. A shared slot
 * anchors each value in the Lua registry, and the Lua stack is only a passage: a reader pushes the
 * value, looks something up and pops again, so the stack is level after a successful read. Lookups
 * yield new values that share the interpreter and carry a longer path, from which a failed check
 * builds its message.
 */
#include "bake/core/Recipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <lauxlib.h>
#include <lua.h>

#include "bake/core/Image.h"
#include "bake/core/Sandbox.h"

namespace zelmar {

/// Keeps one value, and the interpreter it lives in, alive.
struct Recipe::Slot {
  // The body runs before the members go, so the interpreter is still open here even when this slot
  // is its last owner.
  ~Slot() { luaL_unref(lua.get(), LUA_REGISTRYINDEX, reference); }

  std::shared_ptr<lua_State> lua;
  std::string file;
  std::string path;
  int type = LUA_TNIL;
  int reference = LUA_NOREF;
  double number = 0;
  const void* identity = nullptr;
};

Recipe::Recipe(std::shared_ptr<lua_State> lua, std::string file, std::string path) {
  auto slot = std::make_shared<Slot>();
  slot->file = std::move(file);
  slot->path = std::move(path);
  slot->type = lua_type(lua.get(), -1);
  slot->number = lua_tonumber(lua.get(), -1);
  slot->identity = lua_topointer(lua.get(), -1);
  // luaL_ref pops the value, so everything read from the top comes before it. For nil it gives
  // LUA_REFNIL, which Push turns back into nil.
  slot->reference = luaL_ref(lua.get(), LUA_REGISTRYINDEX);
  slot->lua = std::move(lua);
  m_Slot = std::move(slot);
}

Recipe Recipe::Load(Job& job) {
  Recipe recipe(RunInSandbox(job), job.source.string(), "");
  if (!recipe.IsTable()) recipe.Fail("a recipe must return a table");
  return recipe;
}

Recipe Recipe::operator[](std::string_view field) const {
  if (Exists()) Expect(LUA_TTABLE);
  lua_State* lua = Push();
  // When the table is missing, the nil that Push left on the stack becomes the child itself, so a
  // chain of lookups stays missing instead of failing.
  if (Exists()) {
    lua_pushlstring(lua, field.data(), field.size());
    lua_gettable(lua, -2);
    lua_remove(lua, -2);
  }
  // Under the path wings[1], the field span becomes wings[1].span; at the root it is just span.
  return PopChild(fmt::format("{}{}{}", m_Slot->path, m_Slot->path.empty() ? "" : ".", field));
}

Recipe Recipe::At(int index) const {
  Expect(LUA_TTABLE);
  lua_State* lua = Push();
  lua_rawgeti(lua, -1, index + 1);
  lua_remove(lua, -2);
  return PopChild(fmt::format("{}[{}]", m_Slot->path, index + 1));
}

int Recipe::Size() const {
  if (!Exists()) return 0;
  Expect(LUA_TTABLE);
  lua_State* lua = Push();
  lua_Integer size = 0;
  // The highest index rather than the length, so that a hole is noticed and cuts nothing off.
  for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
    // In { 5, nil, 7 } the keys are 1 and 3, so the size is 3 and Items fails on [2].
    if (lua_isinteger(lua, -2)) size = std::max(size, lua_tointeger(lua, -2));
  }
  lua_pop(lua, 1);
  return static_cast<int>(size);
}

std::vector<Recipe> Recipe::Items() const {
  std::vector<Recipe> items;
  for (int index = 0, size = Size(); index < size; ++index) {
    items.push_back(At(index));
    if (!items.back().Exists()) items.back().Fail("the list has a hole");
  }
  return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Fields() const {
  if (!Exists()) return {};
  Expect(LUA_TTABLE);
  std::vector<std::string> names;
  lua_State* lua = Push();
  for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
    // The type is checked first because lua_tostring would turn a numeric key into text in place
    // and confuse lua_next.
    if (lua_type(lua, -2) == LUA_TSTRING) names.emplace_back(lua_tostring(lua, -2));
  }
  lua_pop(lua, 1);
  std::sort(names.begin(), names.end());

  std::vector<std::pair<std::string, Recipe>> fields;
  for (const std::string& name : names) fields.emplace_back(name, (*this)[name]);
  return fields;
}

bool Recipe::Exists() const { return m_Slot->type != LUA_TNIL; }
bool Recipe::IsNumber() const { return m_Slot->type == LUA_TNUMBER; }
bool Recipe::IsText() const { return m_Slot->type == LUA_TSTRING; }
bool Recipe::IsTable() const { return m_Slot->type == LUA_TTABLE; }
bool Recipe::IsFunction() const { return m_Slot->type == LUA_TFUNCTION; }
const void* Recipe::Identity() const { return m_Slot->identity; }

float Recipe::Number() const {
  // Text such as "12" is refused here, although the stored number would be 12.
  Expect(LUA_TNUMBER);
  if (!std::isfinite(m_Slot->number)) Fail("the number is not finite");
  return static_cast<float>(m_Slot->number);
}

int Recipe::Integer() const {
  // 2.0 gives 2, while 2.5 fails.
  if (Number() != std::floor(Number())) Fail("expected a whole number");
  return static_cast<int>(m_Slot->number);
}

bool Recipe::Flag() const {
  // lua_toboolean takes anything but nil and false for true, so the type is checked first.
  Expect(LUA_TBOOLEAN);
  lua_State* lua = Push();
  const bool flag = lua_toboolean(lua, -1);
  lua_pop(lua, 1);
  return flag;
}

std::string Recipe::Text() const {
  Expect(LUA_TSTRING);
  lua_State* lua = Push();
  std::string text = lua_tostring(lua, -1);
  lua_pop(lua, 1);
  return text;
}

std::vector<float> Recipe::Numbers() const {
  // Items alone would give an empty list for a missing value; here that is an error.
  Expect(LUA_TTABLE);
  std::vector<float> numbers;
  for (const Recipe& item : Items()) numbers.push_back(item.Number());
  return numbers;
}

glm::vec2 Recipe::Vec2() const {
  const std::vector<float> numbers = Numbers();
  if (numbers.size() != 2) Fail("expected two numbers");
  return {numbers[0], numbers[1]};
}

glm::vec3 Recipe::Vec3() const {
  const std::vector<float> numbers = Numbers();
  if (numbers.size() != 3) Fail("expected three numbers");
  return {numbers[0], numbers[1], numbers[2]};
}

glm::vec4 Recipe::Color() const {
  if (IsText()) {
    if (const auto color = ParseHexColor(Text())) return *color;
    Fail("expected a colour such as #FBE25D");
  }
  const std::vector<float> numbers = Numbers();
  if (numbers.size() != 3 && numbers.size() != 4) Fail("expected three or four numbers");
  return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1.0f};
}

int Recipe::Call(std::initializer_list<double> arguments, std::span<float> results) const {
  Expect(LUA_TFUNCTION);
  lua_State* lua = Push();
  // The height of the stack before Push. After the call the results start at base + 1, because
  // lua_pcall removes the function and its arguments.
  const int base = lua_gettop(lua) - 1;
  for (double argument : arguments) lua_pushnumber(lua, argument);
  if (lua_pcall(lua, static_cast<int>(arguments.size()), LUA_MULTRET, 0) != LUA_OK) {
    Fail(luaL_tolstring(lua, -1, nullptr));
  }

  // Surplus results are dropped, and places in the span without a result stay untouched: two
  // numbers into a span of four give 2.
  const int count = std::min(lua_gettop(lua) - base, static_cast<int>(results.size()));
  for (int index = 0; index < count; ++index) {
    int isNumber = 0;
    results[index] = static_cast<float>(lua_tonumberx(lua, base + 1 + index, &isNumber));
    if (!isNumber || !std::isfinite(results[index])) {
      Fail(fmt::format("result {} is not a finite number", index + 1));
    }
  }
  lua_settop(lua, base);
  return count;
}

void Recipe::AllowOnly(std::initializer_list<std::string_view> fields) const {
  // List items have numeric keys, which Fields skips, so a table may hold items beside its named
  // fields.
  for (const auto& [name, value] : Fields()) {
    if (std::find(fields.begin(), fields.end(), name) == fields.end()) value.Fail("unknown field");
  }
}

void Recipe::Fail(std::string_view problem) const {
  const std::string& path = m_Slot->path;
  throw std::runtime_error(fmt::format("{}: {}{}{}", m_Slot->file, path, path.empty() ? "" : ": ", problem));
}

Recipe Recipe::PopChild(std::string path) const { return {m_Slot->lua, m_Slot->file, std::move(path)}; }

lua_State* Recipe::Push() const {
  lua_rawgeti(m_Slot->lua.get(), LUA_REGISTRYINDEX, m_Slot->reference);
  return m_Slot->lua.get();
}

void Recipe::Expect(int type) const {
  if (m_Slot->type == type) return;
  lua_State* lua = m_Slot->lua.get();
  Fail(fmt::format("expected a {}, found {}", lua_typename(lua, type), lua_typename(lua, m_Slot->type)));
}

}  // namespace zelmar
