#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelmar {

/// One picture of several models from several sides, for judging them without starting the game.
struct ReviewSheet {
  /// Also prints each model's size and triangle counts.
  void Write() const;

  std::filesystem::path output;
  std::vector<std::filesystem::path> sources;
  std::filesystem::path artFolder = "art";
  std::vector<std::string> views{"top", "side", "quarter", "chase"};
  /// A model without this livery wears its first.
  std::string livery;
  /// Of each view, in pixels.
  int width = 480;
  /// Views in each row; by default a row is one model.
  int columns = 0;
};

}  // namespace zelmar
