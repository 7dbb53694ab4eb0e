#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Playback.h"

namespace zelmar {

/// Moves every playback on in time, and gives the device's few voices to those that matter most.
class Mixer {
 public:
  /// The sound stops when the result is let go.
  std::shared_ptr<Playback> Start(std::shared_ptr<const Recording> sound);
  void Mix(double realSeconds, SoundOutput& output, bool suspended);

 private:
  void AssignVoices(SoundOutput& output);

  std::vector<std::weak_ptr<Playback>> m_Playbacks;
  std::vector<Playback*> m_Audible;
  /// The device runs a little behind the game's clock; cutting it off would clip every sound's tail.
  std::vector<std::unique_ptr<Voice>> m_RingingOut;
};

}  // namespace zelmar
