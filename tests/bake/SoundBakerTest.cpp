/*
 * Bakes Lua recipes to WAV files, decodes them and measures the samples: pitch by counting zero
 * crossings, level by loudness and peak, and loops by how sharply the wave bends where its end
 * meets its start. The same measures are then applied to the finished sounds in the assets folder
 * beside the test program.
 */
#include <fstream>
#include <sstream>

#include "bake/ArtFolder.h"
#include "bake/sounds/Dynamics.h"
#include "bake/sounds/SoundBaker.h"
#include "bake/sounds/Wav.h"

namespace zelmar {
namespace {

using testing::AllOf;
using testing::HasSubstr;

Wav ReadWav(const std::filesystem::path& path) {
  std::ostringstream bytes;
  // A file that cannot be opened adds nothing, so DecodeWav is then given an empty string.
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return DecodeWav(bytes.str());
}

/// How sharply the wave bends at a frame, with the end joined to the start. A click is a sharp bend.
float BendAt(const Samples& samples, size_t frame) {
  // Adding the size before subtracting 1 keeps the unsigned index from wrapping at frame 0. A
  // straight line gives 0, and the values 0, 1, 0 give 2 at the middle one.
  const size_t size = samples.size();
  return std::abs(samples[(frame + size - 1) % size] - 2 * samples[frame] + samples[(frame + 1) % size]);
}

// Compares the bend at the join with the sharpest one within 400 frames on either side, since
// noise bends sharply everywhere and a fixed limit would reject it. The small constant lets
// near-silent joins pass. The signal must be longer than 400 frames, or the unsigned subtraction
// would wrap.
bool IsSeamless(const Samples& samples) {
  const size_t last = samples.size() - 1;
  float sharpestNearby = 0;
  for (size_t distance = 1; distance <= 400; ++distance) {
    sharpestNearby = std::max({sharpestNearby, BendAt(samples, distance), BendAt(samples, last - distance)});
  }
  return std::max(BendAt(samples, 0), BendAt(samples, last)) <= 1.25f * sharpestNearby + 1e-3f;
}

class SoundBakerTest : public ArtFolder {
 protected:
  Wav Bake(const std::string& text) const {
    Job job = Source("sound.lua", text);
    BakeSound(job);
    return ReadWav(job.OutputPath(".wav"));
  }
};

TEST_F(SoundBakerTest, AToneHasItsPitchLengthAndLevel) {
  const Wav wav = Bake("return { length = 1, rate = 8000, wave = 'sine', pitch = 440, level = -20 }");
  ASSERT_EQ(wav.signal.channels.size(), 1u);
  const Samples& samples = wav.signal.channels.front();
  ASSERT_EQ(samples.size(), 8000u);
  int rises = 0;
  for (size_t frame = 1; frame < samples.size(); ++frame)
    rises += samples[frame - 1] <= 0 && samples[frame] > 0;
  // Each cycle crosses zero upwards once, and a crossing at either end of the file may or may not
  // be counted.
  EXPECT_NEAR(rises, 440, 1);
  // -20 dB is 10^(-20 / 20) = 0.1.
  EXPECT_NEAR(Loudness(wav.signal, wav.rate), 0.1f, 0.002f);
}

TEST_F(SoundBakerTest, LoopsJoinWhateverTheyHold) {
  // Each case would click if the end were simply cut. The first holds 50.3 cycles in half a
  // second, brown noise has no period, the third layer runs on to 0.7 s in a loop of 0.5 s, and
  // the echoes and reverb outlast the loop.
  for (const std::string content : {
           "wave = 'sine', pitch = 100.6",
           "wave = 'brown', effects = { { 'lowpass', cutoff = 200 } }",
           "{ at = 0.4, length = 0.3, wave = 'sine', pitch = 102.5 }",
           "wave = 'sine', pitch = 130, effects = { { 'reverb', decay = 1 }, { 'echo', delay = 0.13 } }",
       }) {
    const Wav wav = Bake("return { length = 0.5, loop = true, level = 0, " + content + " }");
    EXPECT_TRUE(IsSeamless(wav.signal.channels.front())) << content;
    // A level of 0 dB asks for more than fits, so the peaks must be held down without spoiling the
    // join.
    EXPECT_LT(Peak(wav.signal), 0.85f) << content;
  }
}

TEST_F(SoundBakerTest, TextIsSpokenAndNeverRun) {
  const std::string marker = folder / "ran";
  // The text starts like a command option, then closes a quote and asks for a file to be made.
  // Were it handed to a shell, the marker would appear.
  const Wav wav = Bake("return { voice = 'pilot', say = '-o \"; touch " + marker + " #' }");
  // More frames than the rate means over a second of sound, so the odd text was not just dropped.
  EXPECT_GT(wav.signal.Frames(), wav.rate);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(SoundBakerTest, ABadRecipeNamesItsFileAndItsFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"return { length = 1, { wave = 'kazoo' } }", "[1].wave: 'kazoo' is none of"},
      {"return { wave = 'white' }", "needs a length"},
      {"return { length = 1, wave = 'white', effects = { { 'lowpass', cutof = 1 } } }", "effects[1].cutof"},
      {"return { sounds = { hush = { length = 1, level = -6 } } }", "sounds.hush.level: the layer is silent"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT(Complaint(BakeSound, text), AllOf(HasSubstr("bad.lua"), HasSubstr(fault)));
  }
}

TEST(GameSoundsTest, AllAreAudibleNoneClipsAndLoopsAreSeamless) {
  const auto sounds = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/sounds";
  int loops = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sounds)) {
    if (!entry.is_regular_file()) continue;
    const Signal signal = ReadWav(entry).signal;
    EXPECT_THAT(Peak(signal), AllOf(testing::Gt(0.05f), testing::Lt(0.9f))) << entry;
    if (!entry.path().stem().string().ends_with("_loop")) continue;
    ++loops;
    for (const Samples& channel : signal.channels) EXPECT_TRUE(IsSeamless(channel)) << entry;
  }
  // Without this, a folder holding no loops would pass unnoticed.
  EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace zelmar
