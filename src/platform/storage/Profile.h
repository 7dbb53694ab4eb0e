#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "platform/storage/File.h"

namespace zelmar {

/// The folder that holds everything kept for one player, locked for as long as this object lives.
///
/// Names are paths inside the folder; one that leads out of it throws std::invalid_argument. Disk trouble is
/// logged once and never thrown. Any thread may call, as long as no two work on the same name at once.
class Profile {
 public:
  /// Decides whether a file that parses holds what its reader expects.
  using Check = std::function<bool(const Json&)>;

  static constexpr std::size_t kDefaultLogBytes = 1 << 20;

  static std::filesystem::path DefaultFolder();

  /// An empty path gives a fresh folder that is removed at the end. Throws PlatformError.
  explicit Profile(const std::filesystem::path& folder = {});
  ~Profile();

  const std::filesystem::path& Folder() const { return m_Folder; }
  std::filesystem::path PathOf(std::string_view name) const;

  /// Replaces the file and then its spare copy, each either completely or not at all.
  bool Save(std::string_view name, const Json& content);
  /// The two halves of saving, for a saver that must not keep newer content waiting while a busy disk takes
  /// seconds over a sync. `Publish` replaces the file completely or not at all without waiting for the disk:
  /// what it wrote outlives the process at once, and a power cut once `Settle` has returned.
  bool Publish(std::string_view name, const Json& content);
  /// Waits for the disk to hold the file as it now stands, and then replaces its spare copy with `content`.
  /// It may run on one thread while `Publish` runs on another for the same name.
  bool Settle(std::string_view name, const Json& content);
  /// What was last saved. A damaged file is set aside, and its spare copy takes its place.
  std::optional<Json> Load(std::string_view name, const Check& check = {});
  /// Removes the file and its spare copy.
  void Remove(std::string_view name);

  /// Reads a file that a person writes. It is left alone even if it is faulty.
  std::optional<Json> ReadJson(std::string_view name) const;
  /// The names of the files directly inside `subfolder`, sorted, each with the subfolder in front.
  std::vector<std::string> List(std::string_view subfolder) const;

  /// Adds one line to a log. A log that would outgrow `maxBytes` first replaces its ".old" predecessor.
  bool AppendLine(std::string_view name, const Json& line, std::size_t maxBytes = kDefaultLogBytes);

 private:
  void Lock();
  enum class Wait { ForTheDisk, NotForTheDisk };
  void Replace(const std::filesystem::path& path, std::string_view bytes, Wait wait) const;
  void SyncNamed(const std::filesystem::path& path) const;
  bool TryWriting(const std::filesystem::path& path, const std::function<void()>& write);

  bool m_Temporary;
  std::filesystem::path m_Folder;
  std::optional<File> m_Lock;

  std::mutex m_FailingMutex;
  /// Files whose last write failed. Only the first of them is reported: a full disk is one problem.
  std::set<std::filesystem::path> m_Failing;
};

}  // namespace zelmar
