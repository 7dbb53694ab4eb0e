/*
 * Assembles the platform from its SDL parts and owns them all for the length of the run. A frame
 * begins in NextFrame, which sleeps through any time in the background and then paces; PollEvents
 * returns what was read meanwhile along with what is new. The parts refer to each other, so their
 * order of declaration, which is also the order of construction, matters.
 */
#include "platform/sdl/SdlPlatform.h"

#include <random>

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEventReader.h"
#include "platform/sdl/SystemCalendar.h"
#include "platform/services/local/LocalServices.h"
#include "platform/sound/OpenAlOutput.h"
#include "platform/storage/Profile.h"

namespace zelmar {
namespace {

class SdlPlatform final : public Platform {
 public:
  explicit SdlPlatform(const SdlOptions& options)
      : m_Seed(options.seed.value_or(std::random_device()())),
        m_Profile(options.profile.empty() ? Profile::DefaultFolder() : options.profile),
        m_Display(options.windowSize, options.fullScreen) {
    // The device's constructor has recorded the machine's facts by now.
    m_Device.ApplyOverrides(m_Profile);
  }

  double NextFrame() override {
    m_Events.WaitForForeground();
    // Just above the refresh rate, the screen sets the pace; the pacer stands in where the driver won't wait.
    const int target = m_Display.TargetFrameRate();
    // On a 60 Hz screen the pacer aims at 61, so its sleep ends before the refresh that Present
    // waits for. After a spell in the background, the time returned includes the whole absence.
    return m_Pacer.WaitForFrame(target > 0 ? target : m_Display.RefreshRate() + 1);
  }

  std::vector<PlatformEvent> PollEvents() override { return m_Events.Poll(); }
  std::uint64_t RandomSeed() const override { return m_Seed; }

  PreferenceStore& Preferences() override { return m_Preferences; }
  Profile& GetProfile() override { return m_Profile; }
  Calendar& GetCalendar() override { return m_Calendar; }
  Display& GetDisplay() override { return m_Display; }
  Device& GetDevice() override { return m_Device; }
  SoundOutput& GetSound() override { return *m_Sound; }
  LocalServices& GetServices() override { return m_Services; }

 private:
  std::uint64_t m_Seed;
  // Before the display, so that a second game is refused before its window shows.
  Profile m_Profile;
  PreferenceStore m_Preferences{m_Profile};
  SystemCalendar m_Calendar;
  SdlDisplay m_Display;
  SdlDevice m_Device;
  LocalServices m_Services{m_Profile, m_Device, m_Calendar};
  // Holds references to the display and the device, so it must stay below both.
  SdlEventReader m_Events{m_Display, m_Device};
  std::unique_ptr<SoundOutput> m_Sound = OpenDefaultSoundOutput();
  FramePacer m_Pacer;
};

}  // namespace

std::unique_ptr<Platform> OpenSdlPlatform(const SdlOptions& options) {
  return std::make_unique<SdlPlatform>(options);
}

}  // namespace zelmar
