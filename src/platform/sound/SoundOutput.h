#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/sound/Recording.h"

namespace zelmar {

struct VoiceSettings {
  bool operator==(const VoiceSettings&) const = default;

  /// With distance already accounted for.
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  /// Where it comes from, as the listener sees it: x right, y up, z ahead. Length 1 is a point source;
  /// shorter spreads it out, and zero plays it as recorded.
  glm::vec3 direction;
};

/// One recording being played. Destroying it silences it.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void Apply(const VoiceSettings& settings) = 0;
  /// True until the last sample has been played.
  virtual bool IsSounding() const = 0;
};

/// The loudspeakers. The game never learns anything from them, so it plays the same without.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  /// How many voices are worth starting at once; zero when nothing can be heard.
  virtual int VoiceLimit() const = 0;
  /// Null if the device has no voice to spare. A voice must not outlive its output.
  virtual std::unique_ptr<Voice> Start(const std::shared_ptr<const Recording>& sound, double fromSeconds,
                                       const VoiceSettings& settings) = 0;
};

class SilentOutput final : public SoundOutput {
 public:
  int VoiceLimit() const override { return 0; }
  std::unique_ptr<Voice> Start(const std::shared_ptr<const Recording>&, double,
                               const VoiceSettings&) override {
    return nullptr;
  }
};

}  // namespace zelmar
