#include <gmock/gmock.h>

#include "platform/PlatformError.h"
#include "platform/sound/WavFile.h"
#include "support/TemporaryFolder.h"
#include "support/WavBytes.h"

namespace zelmar {
namespace {

TEST(WavFile, AWholeFileIsReadAndAnyOtherIsNamedInTheError) {
  const TemporaryFolder folder;
  const std::string tone = WavBytesOfTone(0.5);
  folder.Write("whole.wav", tone);
  folder.Write("cut.wav", tone.substr(0, tone.size() / 2));
  folder.Write("garbage.wav", "not a sound at all");
  folder.Write("empty.wav", WavBytesOfTone(0.0));

  EXPECT_EQ(ReadWavFile(folder.Path() / "whole.wav").Seconds(), 0.5);
  for (const char* name : {"cut.wav", "garbage.wav", "empty.wav", "missing.wav"}) {
    EXPECT_THAT([&] { ReadWavFile(folder.Path() / name); },
                testing::ThrowsMessage<PlatformError>(testing::HasSubstr(name)));
  }
}

}  // namespace
}  // namespace zelmar
