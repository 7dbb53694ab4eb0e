/*
 * Keeps saved content in a file with a spare copy beside it, and swaps new content in by renaming
 * a finished temporary file. Save, Publish and Settle build on Replace, and Load falls back from
 * the file to the spare. The writing methods run their steps inside TryWriting, which turns a
 * std::system_error into false and remembers the failing paths under a mutex. Names go through
 * PathOf first, outside TryWriting, so a bad name throws instead of counting as disk trouble.
 */
#include "platform/storage/Profile.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/PlatformError.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSpare = ".bak";
constexpr std::string_view kUnfinished = ".tmp";

// += appends to the name itself, where / would add a folder level: a.json becomes a.json.bak.
fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

fs::path MakeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "zelmar-profile-XXXXXX";
  // mkdtemp fills in the X's in place, so afterwards the string holds the folder's real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
  return pattern;
}

/// Neither content nor problem means that there is no such file.
struct Reading {
  std::optional<Json> content;
  std::string problem;
};

Reading Read(const fs::path& path, const Profile::Check& check) {
  try {
    Json content = Json::Parse(File(path, File::Mode::Read).ReadAll());
    // An empty check accepts whatever parses.
    if (check && !check(content)) return {.problem = "it holds the wrong kind of data"};
    return {.content = std::move(content)};
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return {};
    return {.problem = error.code().message()};
  } catch (const JsonError& error) {
    return {.problem = error.what()};
  }
}

// Returns the name it now has.
std::string SetAside(const fs::path& path) {
  std::error_code error;
  fs::path aside = WithSuffix(path, ".damaged");
  // Tries .damaged, then .damaged-2, .damaged-3 and so on until a name is free, so that files set
  // aside earlier are kept.
  for (int n = 2; fs::exists(aside, error); ++n) aside = WithSuffix(path, fmt::format(".damaged-{}", n));
  fs::rename(path, aside, error);
  return (error ? path : aside).filename();
}

}  // namespace

fs::path Profile::DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zelmar";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zelmar";
  throw PlatformError("There is no home folder to keep the profile in. Name a folder with --profile.");
}

Profile::Profile(const fs::path& folder) : m_Temporary(folder.empty()), m_Folder(folder) {
  try {
    // Made absolute so that a later change of the working directory does not move the profile.
    m_Folder = m_Temporary ? MakeTemporaryFolder() : fs::absolute(folder);
    Lock();
  } catch (const std::system_error& error) {
    throw PlatformError(
        fmt::format("The profile folder {} cannot be used: {}.", m_Folder.string(), error.code().message()));
  }
}

Profile::~Profile() {
  std::error_code ignored;
  if (m_Temporary) fs::remove_all(m_Folder, ignored);
}

void Profile::Lock() {
  fs::create_directories(m_Folder);
  // Locking the folder itself writes nothing, so the game still starts on a full disk.
  if (m_Lock.emplace(m_Folder, File::Mode::Read).TryLock()) return;
  throw PlatformError(
      fmt::format("Another game is already using the profile {}. Close it, or name another with --profile.",
                  m_Folder.string()));
}

fs::path Profile::PathOf(std::string_view name) const {
  const fs::path relative = fs::path(name).lexically_normal();
  // Normalizing first shows where a name leads: a/../../b becomes ../b and is refused, while
  // a/../b becomes b and is accepted.
  if (relative.empty() || relative.has_root_path() || relative == "." || *relative.begin() == "..") {
    throw std::invalid_argument(fmt::format("\"{}\" is not a name inside the profile", name));
  }
  return m_Folder / relative;
}

bool Profile::Save(std::string_view name, const Json& content) {
  const fs::path path = PathOf(name);
  const std::string text = content.IndentedText();
  return TryWriting(path, [&] {
    // The file goes first. If that fails, the exception skips the next step and the spare keeps
    // the previous content.
    Replace(path, text, Wait::ForTheDisk);
    Replace(WithSuffix(path, kSpare), text, Wait::ForTheDisk);
  });
}

bool Profile::Publish(std::string_view name, const Json& content) {
  const fs::path path = PathOf(name);
  const std::string text = content.IndentedText();
  return TryWriting(path, [&] { Replace(path, text, Wait::NotForTheDisk); });
}

bool Profile::Settle(std::string_view name, const Json& content) {
  const fs::path path = PathOf(name);
  // Failures are noted under the spare's path, so a Publish that succeeds for the file itself does
  // not clear them.
  const fs::path spare = WithSuffix(path, kSpare);
  const std::string text = content.IndentedText();
  // Until the file is on the disk a power cut may leave it torn, and then the spare, which is always
  // synced before it is renamed, must still be whole.
  return TryWriting(spare, [&] {
    SyncNamed(path);
    Replace(spare, text, Wait::ForTheDisk);
  });
}

std::optional<Json> Profile::Load(std::string_view name, const Check& check) {
  const fs::path path = PathOf(name);
  Reading file = Read(path, check);
  if (file.content) return std::move(file.content);

  Reading spare = Read(WithSuffix(path, kSpare), check);
  if (!spare.problem.empty()) SetAside(WithSuffix(path, kSpare));
  if (!file.problem.empty()) {
    // SetAside renames the file while the message is being built. This has to happen before the
    // Save below, which writes a new file under the same name.
    LogWarning("{} cannot be read ({}). It is kept as {}; {}.", path.string(), file.problem, SetAside(path),
               spare.content ? "the last good copy is used instead" : "there is no good copy to go back to");
  } else if (spare.content) {
    LogWarning("{} is missing; the last good copy is used instead.", path.string());
  }
  // Puts the content back under the file's own name, so that the next Load need not fall back. The
  // content is returned even if this fails.
  if (spare.content) Save(name, *spare.content);
  return std::move(spare.content);
}

void Profile::Remove(std::string_view name) {
  const fs::path path = PathOf(name);
  TryWriting(path, [&] {
    // The spare goes first: if the file went first and the second step failed, Load would bring
    // the content back from the spare.
    fs::remove(WithSuffix(path, kSpare));
    fs::remove(path);
  });
}

std::optional<Json> Profile::ReadJson(std::string_view name) const {
  const fs::path path = PathOf(name);
  Reading file = Read(path, {});
  if (!file.problem.empty()) LogWarning("{} is ignored: {}.", path.string(), file.problem);
  return std::move(file.content);
}

std::vector<std::string> Profile::List(std::string_view subfolder) const {
  std::vector<std::string> names;
  std::error_code ignored;
  // A folder that does not exist gives an empty list, since the error leaves the iterator at its
  // end.
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(subfolder), ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(subfolder / entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

bool Profile::AppendLine(std::string_view name, const Json& line, std::size_t maxBytes) {
  const fs::path path = PathOf(name);
  const std::string text = line.Text() + '\n';
  return TryWriting(path, [&] {
    fs::create_directories(path.parent_path());
    std::uintmax_t size = fs::exists(path) ? fs::file_size(path) : 0;
    // An empty log takes a line of any length. With 1048500 bytes in it and 100 to add, 1048600
    // exceeds the default of 1048576 and the log is renamed.
    if (size > 0 && size + text.size() > maxBytes) {
      fs::rename(path, WithSuffix(path, ".old"));
      // The new log starts empty, and this is also the length to cut back to if the write below
      // fails.
      size = 0;
    }
    try {
      File(path, File::Mode::Append).Write(text);
    } catch (const std::system_error&) {
      // Half a line would spoil the next one too.
      std::error_code ignored;
      fs::resize_file(path, size, ignored);
      throw;
    }
  });
}

void Profile::Replace(const fs::path& path, std::string_view bytes, Wait wait) const {
  // The file and its spare get different temporary names, ending in .tmp and .bak.tmp, so Publish
  // and Settle can run side by side.
  const fs::path unfinished = WithSuffix(path, kUnfinished);
  fs::create_directories(path.parent_path());
  try {
    File file(unfinished, File::Mode::Overwrite);
    file.Write(bytes);
    // Must come before the rename, or a power cut could leave the new name on content that never
    // reached the disk. A temporary profile skips syncs because its folder is removed at the end.
    if (wait == Wait::ForTheDisk && !m_Temporary) file.Sync();
    fs::rename(unfinished, path);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(unfinished, ignored);
    throw;
  }
  // Syncing the folder makes the rename itself last. A failure here is still reported, although
  // the new content is already in place.
  if (wait == Wait::ForTheDisk && !m_Temporary) File(path.parent_path(), File::Mode::Read).Sync();
}

void Profile::SyncNamed(const fs::path& path) const {
  if (m_Temporary) return;
  File(path, File::Mode::Read).Sync();
  File(path.parent_path(), File::Mode::Read).Sync();
}

bool Profile::TryWriting(const fs::path& path, const std::function<void()>& write) {
  try {
    write();
  } catch (const std::system_error& error) {
    std::unique_lock lock(m_FailingMutex);
    // If a fails and then b, only a is logged. The next failure is logged once both have been
    // written successfully and the set is empty again.
    const bool isNews = m_Failing.empty();
    m_Failing.insert(path);
    // A listener to the log may itself write to the profile.
    lock.unlock();
    if (isNews) {
      // One line for the whole outage, so it must speak of the profile and not only of the first file.
      LogError("Saving to the profile {} fails ({}: {}). What was saved before is intact.", m_Folder.string(),
               path.lexically_relative(m_Folder).string(), error.code().message());
    }
    return false;
  }
  const std::scoped_lock lock(m_FailingMutex);
  m_Failing.erase(path);
  return true;
}

}  // namespace zelmar
