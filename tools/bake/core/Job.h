#pragma once

#include <filesystem>
#include <set>
#include <string_view>

namespace zelmar {

/// The baking of one source: what is read and where the results go.
struct Job {
  /// The path of a result, with its folder made: ".png" gives `<output>.png`.
  std::filesystem::path OutputPath(std::string_view ending) const;
  /// The path of one of several results, `<output>/<name><extension>`. The name must be a plain word.
  std::filesystem::path MemberPath(std::string_view name, std::string_view extension) const;
  /// Tells the build that the job is done and which files it read. Does nothing without a stamp.
  void WriteStamp() const;

  std::filesystem::path source;
  std::filesystem::path output;
  std::filesystem::path artFolder = "art";
  std::filesystem::path stamp;
  /// Files besides the source whose change calls for a new bake.
  std::set<std::filesystem::path> dependencies;
};

/// Writes a whole file and makes its folder, or throws.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zelmar
