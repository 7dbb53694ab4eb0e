#pragma once

#include <cstdint>
#include <vector>

#include "platform/Calendar.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/PlatformEvent.h"
#include "platform/PreferenceStore.h"

namespace zelmar {

class Profile;
class Services;
class SoundOutput;

/// Everything the engine knows of the machine it runs on. Main thread only.
class Platform {
 public:
  virtual ~Platform() = default;

  /// Waits for the target frame rate if it has to, and returns the real seconds since the previous frame.
  /// A real device also waits here for as long as the game is in the background.
  virtual double NextFrame() = 0;
  /// What has happened since the last call, oldest first.
  virtual std::vector<PlatformEvent> PollEvents() = 0;
  virtual std::uint64_t RandomSeed() const = 0;

  virtual PreferenceStore& Preferences() = 0;
  virtual Profile& GetProfile() = 0;
  virtual Calendar& GetCalendar() = 0;
  virtual Display& GetDisplay() = 0;
  virtual Device& GetDevice() = 0;
  virtual SoundOutput& GetSound() = 0;
  virtual Services& GetServices() = 0;
};

}  // namespace zelmar
