#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/reflection/Value.h"

namespace zelmar {

class Playthrough;

/// What a script passed to a function. One that was left out is nil.
class Arguments {
 public:
  explicit Arguments(std::vector<Value> values) : m_Values(std::move(values)) {}

  Value operator[](std::size_t index) const { return index < m_Values.size() ? m_Values[index] : Value(); }
  std::string Text(std::size_t index) const { return (*this)[index].AsText(); }
  std::vector<Value> From(std::size_t index) const {
    return {m_Values.begin() + std::min(index, m_Values.size()), m_Values.end()};
  }

 private:
  std::vector<Value> m_Values;
};

/// Whether a function does only what a player could do or see.
enum class Reach { Player, Cheat };

/// A function that scripts can call.
struct Command {
  /// The name and, in brackets, the parameters.
  std::string_view usage;
  std::string_view purpose;
  Value (*run)(Playthrough& game, const Arguments& arguments);
  Reach reach = Reach::Player;
};

/// Runs a Lua script with its standard library and the given functions. Throws its error, if any.
void RunScript(const std::filesystem::path& file, Playthrough& game, const std::vector<Command>& commands);

}  // namespace zelmar
