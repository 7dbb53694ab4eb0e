#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "bake/core/Job.h"

struct lua_State;

namespace zelmar {

/// A value in a recipe, which knows where it is: every complaint names the file and the field.
///
///     Recipe recipe = Recipe::Load(job);
///     for (const Recipe& wing : recipe["wings"].Items()) span += wing["span"].Number(1.0f);
///
/// A reader that takes a fallback returns it for a missing value; one that takes none throws.
class Recipe {
 public:
  /// Runs the job's source in a sandbox and gives the table it returns. Files that it requires become
  /// dependencies of the job, which must outlive the recipe.
  static Recipe Load(Job& job);

  /// A field. Those of a missing table are missing too.
  Recipe operator[](std::string_view field) const;
  /// An item of a list, counted from 0.
  Recipe At(int index) const;
  int Size() const;
  /// The items of a list; none when it is missing.
  std::vector<Recipe> Items() const;
  /// The named fields of a table, sorted by name; none when it is missing.
  std::vector<std::pair<std::string, Recipe>> Fields() const;

  bool Exists() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsTable() const;
  bool IsFunction() const;
  /// The same for every mention of one table.
  const void* Identity() const;

  float Number() const;
  int Integer() const;
  bool Flag() const;
  std::string Text() const;
  std::vector<float> Numbers() const;
  glm::vec2 Vec2() const;
  glm::vec3 Vec3() const;
  /// "#RRGGBB", "#RRGGBBAA", or three or four numbers from 0 to 1.
  glm::vec4 Color() const;

  float Number(float fallback) const { return Exists() ? Number() : fallback; }
  int Integer(int fallback) const { return Exists() ? Integer() : fallback; }
  bool Flag(bool fallback) const { return Exists() ? Flag() : fallback; }
  std::string Text(std::string_view fallback) const { return Exists() ? Text() : std::string(fallback); }
  glm::vec2 Vec2(glm::vec2 fallback) const { return Exists() ? Vec2() : fallback; }
  glm::vec3 Vec3(glm::vec3 fallback) const { return Exists() ? Vec3() : fallback; }
  glm::vec4 Color(glm::vec4 fallback) const { return Exists() ? Color() : fallback; }

  /// The entry of `choices` that this text names.
  template <typename T>
  T Choose(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string name = Text();
    std::string known;
    for (const auto& [choice, value] : choices) {
      if (choice == name) return value;
      known.append(" ").append(choice);
    }
    Fail("'" + name + "' is none of:" + known);
  }

  /// Calls a function with numbers, fills `results` with those it returns and gives their count.
  int Call(std::initializer_list<double> arguments, std::span<float> results) const;

  /// Rejects any other named field, so that a misspelt one does not pass unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> fields) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Slot;

  /// Takes the value from the top of the stack.
  Recipe(std::shared_ptr<lua_State> lua, std::string file, std::string path);

  Recipe PopChild(std::string path) const;
  lua_State* Push() const;
  void Expect(int type) const;

  std::shared_ptr<const Slot> m_Slot;
};

}  // namespace zelmar
