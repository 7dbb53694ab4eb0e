#pragma once

#include <memory>

#include "platform/sound/SoundOutput.h"

namespace zelmar {

/// One run through a recording. It keeps its own time, so it behaves alike whether it is heard or not.
class Playback {
 public:
  explicit Playback(std::shared_ptr<const Recording> sound) : m_Sound(std::move(sound)) {}

  double Seconds() const { return m_Seconds; }
  void Seek(double seconds);
  bool HasFinished() const { return m_Finished; }

  VoiceSettings settings;
  bool paused = false;

 private:
  friend class Mixer;

  void Advance(double realSeconds, bool suspended);
  void MakeHeard(SoundOutput& output);

  std::shared_ptr<const Recording> m_Sound;
  double m_Seconds = 0.0;
  /// Seconds of recording per real second since the last mix; zero if it had not started or was paused.
  double m_Speed = 0.0;
  bool m_Finished = false;

  std::unique_ptr<Voice> m_Voice;
  VoiceSettings m_VoiceSettings;
};

}  // namespace zelmar
