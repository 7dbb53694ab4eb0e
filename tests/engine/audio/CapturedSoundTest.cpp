/*
 * Plays a tone through OpenAL Soft's wave writer, which records to a file instead of a device,
 * then reads the recording back and tells in words which side the sound was on. The whole run
 * happens in a child process, whose error output carries that story to the test.
 */
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "platform/sound/OpenAlOutput.h"
#include "platform/sound/WavFile.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/WavBytes.h"

namespace zelmar {
namespace {

using namespace std::chrono_literals;

// Engine and platform are destroyed on return, so playing is over before the caller reads the
// recording.
void PlayAroundTheListener(const SoundData& tone) {
  HeadlessPlatform platform;
  platform.SetSound(OpenDefaultSoundOutput());
  Engine engine(platform);
  const auto listen = [&] {
    engine.RunFrame();
    // OpenAL plays in real time, so each setting has to be held for a while to leave its mark on
    // the recording.
    std::this_thread::sleep_for(400ms);
  };

  AudioClip clip("Tone", tone);
  const Ref<AudioSource> source = AudioSource::PlayAtPoint(clip, {-1, 0, 0});
  // Keeps the tone going through all five stretches, 2 s together.
  source->loop = true;
  listen();
  source->Owner().SetPosition({1, 0, 0});
  listen();
  source->Pause();
  listen();
  source->UnPause();
  source->spatialBlend = 0.0f;
  listen();
  AudioListener::SetPaused(true);
  listen();
}

std::string_view SideOf(std::span<const std::int16_t> stereo) {
  double levels[2] = {};
  // Samples alternate between left and right, so even positions are the left channel.
  for (std::size_t i = 0; i < stereo.size(); ++i) levels[i % 2] += std::abs(stereo[i]);
  const auto [left, right] = levels;
  // An average below one step of the 16-bit scale counts as silence.
  if (left + right < static_cast<double>(stereo.size())) return "silent";
  return left > 3 * right ? "left" : right > 3 * left ? "right" : "centre";
}

// Where the sound came from, for each stretch that lasted a tenth of a second.
std::string Narrate(const SoundData& capture) {
  // Two channels of a hundredth of a second each, so 882 samples at a rate of 44100.
  const std::size_t hundredth = 2 * (capture.sampleRate / 100);
  std::string story;
  std::string_view side;
  int lasted = 0;
  for (std::size_t at = 0; at + hundredth <= capture.samples.size(); at += hundredth) {
    const std::string_view now = SideOf(std::span(capture.samples).subspan(at, hundredth));
    // The exchange returns the previous side while storing the new one, so the count restarts at 1
    // on each change.
    lasted = now == std::exchange(side, now) ? lasted + 1 : 1;
    // Equality, not at least, tells each stretch once. Shorter flickers while the sound moves over
    // are left out.
    if (lasted == 10) story += fmt::format("{} ", now);
  }
  return story;
}

std::string Capture() {
  const TemporaryFolder folder;
  const std::filesystem::path capture = folder.Path() / "capture.wav";
  folder.Write("tone.wav", WavBytesOfTone(1.0));
  folder.Write("alsoft.conf", "channels=stereo\nsample-type=int16\n[wave]\nfile=" + capture.string() + "\n");
  // Both variables must be set before the output is opened, since that is when the settings are
  // read.
  setenv("ALSOFT_CONF", (folder.Path() / "alsoft.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);

  PlayAroundTheListener(ReadWavFile(folder.Path() / "tone.wav"));
  return Narrate(ReadWavFile(capture));
}

TEST(CapturedSound, IsPannedByPositionAndSilentWhilePaused) {
  // OpenAL reads its settings once, so this needs a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto tell = [] {
    std::cerr << Capture();
    std::exit(0);
  };
  // The pattern may match anywhere in the error output but is tied to its end, so nothing may
  // follow the last silence.
  EXPECT_EXIT(tell(), testing::ExitedWithCode(0), "left right silent centre silent $");
}

}  // namespace
}  // namespace zelmar
