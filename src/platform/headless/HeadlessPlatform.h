#pragma once

#include <filesystem>
#include <memory>

#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/SimulatedCalendar.h"
#include "platform/services/local/LocalServices.h"
#include "platform/sound/SoundOutput.h"
#include "platform/storage/Profile.h"

namespace zelmar {

struct HeadlessOptions {
  /// Empty gives a fresh folder that is removed at the end.
  std::filesystem::path profile;
  std::uint64_t seed = 1;
  glm::ivec2 screenSize = {1280, 720};
  /// Allows an off-screen GL context.
  bool draw = false;
};

/// A machine without screen, loudspeakers or player, whose time passes as fast as frames are asked for.
class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});

  /// Delivers the event at the next poll.
  void Post(PlatformEvent event) { m_Events.push_back(std::move(event)); }
  void SetFrameSeconds(double seconds) { m_FrameSeconds = seconds; }
  /// Lets a test listen in. Call it before anything has played.
  void SetSound(std::unique_ptr<SoundOutput> sound) { m_Sound = std::move(sound); }

  double NextFrame() override;
  std::vector<PlatformEvent> PollEvents() override { return std::exchange(m_Events, {}); }
  std::uint64_t RandomSeed() const override { return m_Seed; }

  PreferenceStore& Preferences() override { return m_Preferences; }
  Profile& GetProfile() override { return m_Profile; }
  SimulatedCalendar& GetCalendar() override { return m_Calendar; }
  HeadlessDisplay& GetDisplay() override { return m_Display; }
  HeadlessDevice& GetDevice() override { return m_Device; }
  SoundOutput& GetSound() override { return *m_Sound; }
  LocalServices& GetServices() override { return m_Services; }

 private:
  std::uint64_t m_Seed;
  double m_FrameSeconds = 1.0 / 60.0;
  std::vector<PlatformEvent> m_Events;

  Profile m_Profile;
  PreferenceStore m_Preferences{m_Profile};
  SimulatedCalendar m_Calendar;
  HeadlessDisplay m_Display;
  HeadlessDevice m_Device;
  LocalServices m_Services{m_Profile, m_Device, m_Calendar};
  std::unique_ptr<SoundOutput> m_Sound = std::make_unique<SilentOutput>();
};

}  // namespace zelmar
