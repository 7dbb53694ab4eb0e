#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zelmar {

/// An open file. Every operation throws std::system_error when it fails.
class File {
 public:
  enum class Mode { Read, Overwrite, Append };

  File(const std::filesystem::path& path, Mode mode);
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  std::string ReadAll();
  void Write(std::string_view bytes);
  /// Returns once the contents would survive a power cut.
  void Sync();
  /// Has every sync first call `gate`, which may hold it back as a disk busy with others' writes can; empty
  /// lets syncs through again. For tests.
  static void SetSyncGate(std::function<void()> gate);
  /// False if someone else holds the lock. It ends with this object, or with the process however that ends.
  bool TryLock();

 private:
  int m_Descriptor;
};

}  // namespace zelmar
