/*
 * Checks how WAV files are read, in full or by their layout alone, and when a `Recording` goes
 * back to its file. Files are written to a temporary folder and replaced during a test, so a
 * sound's length tells which version was read.
 */
#include <gmock/gmock.h>

#include "platform/PlatformError.h"
#include "platform/sound/Recording.h"
#include "platform/sound/WavFile.h"
#include "support/TemporaryFolder.h"
#include "support/WavBytes.h"

namespace zelmar {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(WavFile, AWholeFileIsReadAndAnyOtherIsNamedInTheError) {
  const TemporaryFolder folder;
  const std::string tone = WavBytesOfTone(0.5);
  folder.Write("whole.wav", tone);
  folder.Write("cut.wav", tone.substr(0, tone.size() / 2));
  folder.Write("garbage.wav", "not a sound at all");
  folder.Write("empty.wav", WavBytesOfTone(0.0));

  EXPECT_EQ(ReadWavFile(folder.Path() / "whole.wav").Seconds(), 0.5);
  EXPECT_EQ(ReadWavLayout(folder.Path() / "whole.wav")->Seconds(), 0.5);
  // The layout reader must refuse the same files as the full one, including the cut one and the
  // one without samples, so that a bad file is found before its samples are needed.
  for (const char* name : {"cut.wav", "garbage.wav", "empty.wav", "missing.wav"}) {
    EXPECT_THAT([&] { ReadWavFile(folder.Path() / name); }, ThrowsMessage<PlatformError>(HasSubstr(name)));
    EXPECT_THAT([&] { ReadWavLayout(folder.Path() / name); }, ThrowsMessage<PlatformError>(HasSubstr(name)))
        << "from the header alone";
  }
}

TEST(WavFile, ARecordingReadsItsSamplesWhenAskedAndAgainOnceForgotten) {
  const TemporaryFolder folder;
  folder.Write("tone.wav", WavBytesOfTone(0.5));
  const Recording later(folder.Path() / "tone.wav", false);
  const Recording now(folder.Path() / "tone.wav", true);
  EXPECT_EQ(now.Samples()->samples, ReadWavFile(folder.Path() / "tone.wav").samples);

  // The flag decides when samples are read: `now` already holds the half second, while `later`
  // knows only its length and will meet the new 0.2 seconds.
  folder.Write("tone.wav", WavBytesOfTone(0.2));
  EXPECT_EQ(later.Seconds(), 0.5) << "known from the header";
  EXPECT_DOUBLE_EQ(later.Samples()->Seconds(), 0.2) << "not read until asked for";
  EXPECT_EQ(now.Samples()->Seconds(), 0.5);
  now.Forget();
  EXPECT_DOUBLE_EQ(now.Samples()->Seconds(), 0.2);

  std::filesystem::remove(folder.Path() / "tone.wav");
  // Without this the samples in memory would still answer and the missing file would go unnoticed.
  now.Forget();
  EXPECT_THAT([&] { now.Samples(); }, ThrowsMessage<PlatformError>(HasSubstr("tone.wav")));
}

}  // namespace
}  // namespace zelmar
