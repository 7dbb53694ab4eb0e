/*
 * Works out where a bake's results go, making the folders on the way, and writes files whole.
 * Every file written here passes through WriteWholeFile, which turns a failure into an exception.
 */
#include "bake/core/Job.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace zelmar {
namespace {

void MakeFolderOf(const std::filesystem::path& file) {
  // Made absolute first, because a bare file name has an empty parent path.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
}

std::string EscapeForMake(const std::filesystem::path& path) {
  std::string escaped;
  for (char letter : path.string()) {
    if (letter == ' ' || letter == '#') escaped += '\\';
    if (letter == '$') escaped += '$';
    escaped += letter;
  }
  return escaped;
}

}  // namespace

std::filesystem::path Job::OutputPath(std::string_view ending) const {
  std::filesystem::path path = output;
  // Appends without a separator, so "out/ship" and ".png" give "out/ship.png".
  path += ending;
  MakeFolderOf(path);
  return path;
}

std::filesystem::path Job::MemberPath(std::string_view name, std::string_view extension) const {
  if (name.empty() || name.find_first_of("/.") != name.npos) {
    throw std::runtime_error(fmt::format("{}: '{}' cannot name a file", source.string(), name));
  }
  return OutputPath(fmt::format("/{}{}", name, extension));
}

void Job::WriteStamp() const {
  if (stamp.empty()) return;
  std::string rule = EscapeForMake(stamp) + ": " + EscapeForMake(source);
  for (const auto& dependency : dependencies) rule += " " + EscapeForMake(dependency);
  WriteWholeFile(stamp.string() + ".d", rule + "\n");
  // The stamp comes last: if the dependency file cannot be written, the throw leaves the stamp as
  // it was.
  WriteWholeFile(stamp, "baked\n");
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  MakeFolderOf(path);
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes, so the check below also sees an error in the last bytes, besides a failed
  // open.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace zelmar
