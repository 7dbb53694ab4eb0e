#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/math/Rotation.h"

namespace zelmar {

class AudioClip;
class AudioListener;
class AudioSource;

/// Brings sources, listener and mixer together once a frame. Sources that are silent cost nothing.
class Audio : public System<Audio> {
 public:
  /// While `suspended`, everything waits where it is, even the sources that ignore the listener's pause.
  void Update(double realSeconds, SoundOutput& output, bool suspended);

 private:
  friend class AudioListener;
  friend class AudioSource;

  std::shared_ptr<Playback> Start(AudioSource& source, const AudioClip& clip);
  void FollowListener();

  Mixer m_Mixer;
  /// Those that are playing or paused.
  std::vector<Ref<AudioSource>> m_Sources;

  std::vector<Ref<AudioListener>> m_Listeners;
  Vec3 m_EarPosition;
  Quat m_WorldToEar;
  float m_Volume = 1.0f;
  bool m_Paused = false;
};

}  // namespace zelmar
