/*
 * Gives a test a real folder on disk whose life is tied to one object, and bars copying because
 * two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zelmar {

/// An empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zelmar-test-XXXXXX";
    // mkdtemp writes the final name over the X's in its argument, so the pattern has to be a
    // writable string.
    m_Path = mkdtemp(pattern.data());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(m_Path); }

  const std::filesystem::path& Path() const { return m_Path; }

  void Write(std::string_view name, std::string_view bytes) const {
    // Lets a name such as "a/b.txt" work, since the stream would not create "a" itself.
    std::filesystem::create_directories((m_Path / name).parent_path());
    std::ofstream(m_Path / name, std::ios::binary) << bytes;
  }

  std::string Read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(m_Path / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  std::filesystem::path m_Path;
};

}  // namespace zelmar
