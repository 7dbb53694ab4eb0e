#include "platform/sound/Recording.h"

#include "platform/sound/WavFile.h"

namespace zelmar {

Recording::Recording(SoundData sound) : m_Seconds(sound.Seconds()) {
  std::promise<std::shared_ptr<const SoundData>> ready;
  ready.set_value(std::make_shared<const SoundData>(std::move(sound)));
  m_Samples = ready.get_future().share();
}

Recording::Recording(std::filesystem::path file, bool readNow) : m_File(std::move(file)) {
  if (const std::optional<WavLayout> layout = ReadWavLayout(m_File)) {
    m_Seconds = layout->Seconds();
    m_Samples = Read(readNow ? std::launch::async : std::launch::deferred);
    return;
  }
  // Compressed samples are counted by decoding them.
  m_Samples = Read(std::launch::deferred);
  m_Seconds = Samples()->Seconds();
}

std::shared_ptr<const SoundData> Recording::Samples() const {
  Reading samples;
  {
    const std::scoped_lock lock(m_Mutex);
    samples = m_Samples;
  }
  return samples.get();
}

void Recording::Forget() const {
  if (m_File.empty()) return;
  const std::scoped_lock lock(m_Mutex);
  m_Samples = Read(std::launch::deferred);
}

Recording::Reading Recording::Read(std::launch when) const {
  return std::async(when, [file = m_File] { return std::make_shared<const SoundData>(ReadWavFile(file)); })
      .share();
}

}  // namespace zelmar
