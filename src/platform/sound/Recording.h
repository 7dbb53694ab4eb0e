#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <mutex>

#include "platform/sound/SoundData.h"

namespace zelmar {

/// A sound that the game can time at once and whose samples are read from its file only when they are
/// first needed, so that a game without loudspeakers never holds them. Any thread may ask for them.
class Recording {
 public:
  /// Samples already in memory.
  explicit Recording(SoundData sound);
  /// Checks the WAV file's header and learns the length from it. `readNow` starts reading the samples on
  /// another thread, so that the first playback need not wait. Throws `PlatformError` naming file and cause.
  Recording(std::filesystem::path file, bool readNow);

  /// In seconds, at pitch 1.
  double Seconds() const { return m_Seconds; }
  /// Waits for the samples if they are being read. Throws `PlatformError` if the file can no longer be read.
  std::shared_ptr<const SoundData> Samples() const;
  /// Lets go of samples read from the file, once something else holds a copy; they are read again if asked
  /// for.
  void Forget() const;

 private:
  using Reading = std::shared_future<std::shared_ptr<const SoundData>>;

  Reading Read(std::launch when) const;

  std::filesystem::path m_File;
  double m_Seconds = 0;
  mutable std::mutex m_Mutex;
  mutable Reading m_Samples;
};

}  // namespace zelmar
