/*
 * Wraps a POSIX descriptor that the constructor opens and the destructor closes. Opening, reading,
 * writing and syncing go through Checked, which turns a negative result into an exception, so a
 * File that exists has a descriptor that was opened. The sync gate is shared by all files and has
 * a mutex of its own.
 */
#include "platform/storage/File.h"

#include <array>
#include <cerrno>
#include <memory>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zelmar {
namespace {

constexpr mode_t kPermissions = 0644;

std::mutex g_SyncGateMutex;
std::shared_ptr<const std::function<void()>> g_SyncGate;

// Repeats a system call that a signal interrupted, and throws if it fails.
auto Checked(auto call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

int OpenFlags(File::Mode mode) {
  switch (mode) {
    case File::Mode::Overwrite: return O_WRONLY | O_CREAT | O_TRUNC;
    case File::Mode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    default: return O_RDONLY;
  }
}

}  // namespace

// O_CLOEXEC keeps the descriptor, and a lock taken on it, from living on in a program that this
// one starts.
File::File(const std::filesystem::path& path, Mode mode)
    : m_Descriptor(Checked([&] { return open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, kPermissions); })) {}

File::~File() { close(m_Descriptor); }

std::string File::ReadAll() {
  std::string bytes;
  std::array<char, 65536> block;
  // A count of zero means the end of the file and stops the loop.
  while (const auto count = Checked([&] { return read(m_Descriptor, block.data(), block.size()); })) {
    bytes.append(block.data(), count);
  }
  return bytes;
}

void File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // A call may write only a part: if 4 of 10 bytes go, the loop carries on with the other 6.
    bytes.remove_prefix(Checked([&] { return write(m_Descriptor, bytes.data(), bytes.size()); }));
  }
}

void File::Sync() {
  std::shared_ptr<const std::function<void()>> gate;
  {
    const std::scoped_lock lock(g_SyncGateMutex);
    gate = g_SyncGate;
  }
  // Called outside the mutex, so a gate that blocks does not hold up SetSyncGate. The shared copy
  // keeps it alive if it is replaced meanwhile.
  if (gate) (*gate)();
  Checked([&] { return fsync(m_Descriptor); });
}

void File::SetSyncGate(std::function<void()> gate) {
  const std::scoped_lock lock(g_SyncGateMutex);
  g_SyncGate = gate ? std::make_shared<const std::function<void()>>(std::move(gate)) : nullptr;
}

bool File::TryLock() {
  if (flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) return true;
  // Being refused is an answer here and not a failure, so this call does not go through Checked.
  if (errno == EWOULDBLOCK) return false;
  throw std::system_error(errno, std::generic_category());
}

}  // namespace zelmar
