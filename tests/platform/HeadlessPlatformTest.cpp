/*
 * Checks the platform that runs without a window: its simulated calendar, the device facts it
 * takes from a profile and the addresses it agrees to open. Each test builds its own platform, so
 * no clock or device state passes between them.
 */
#include <gmock/gmock.h>

#include "platform/headless/HeadlessPlatform.h"
#include "support/LoggedProblems.h"
#include "support/TemporaryFolder.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(HeadlessPlatform, TheCalendarFollowsTheFrames) {
  HeadlessPlatform platform;
  SimulatedCalendar& calendar = platform.GetCalendar();
  calendar.SetUtcOffset(2 * kTicksPerHour);
  calendar.SetLocalTime({2024, 2, 28, 23, 59, 59});
  platform.SetFrameSeconds(0.5);
  // Four frames of half a second make 2 seconds, which carry 23:59:59 over midnight into the leap
  // day. UTC runs two hours behind and is still on the 28th.
  for (int frame = 0; frame < 4; ++frame) platform.NextFrame();

  EXPECT_EQ(calendar.LocalTime(), (DateTime{2024, 2, 29, 0, 0, 1}));
  EXPECT_EQ(DateTime::FromTicks(calendar.UtcTicks()), (DateTime{2024, 2, 28, 22, 0, 1}));
  EXPECT_EQ((DateTime{1970, 1, 1}.ToTicks()), kUnixEpochTicks);
}

TEST(HeadlessPlatform, TheProfileOverridesDeviceFactsAndMistakesAreNamed) {
  const TemporaryFolder folder;
  // `reachable` has the wrong type and keeps its default, true; `ram` is no known fact. Both are
  // reported, while the good entries still apply.
  folder.Write("device.json",
               R"({"debugBuild": true, "memoryMegabytes": 2000, "reachable": "no", "ram": 1})");
  const LoggedProblems problems;
  HeadlessPlatform platform({.profile = folder.Path()});

  const DeviceFacts& facts = platform.GetDevice().Facts();
  EXPECT_TRUE(facts.debugBuild);
  EXPECT_EQ(facts.memoryMegabytes, 2000);
  EXPECT_TRUE(facts.reachable);
  EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("\"reachable\""), HasSubstr("\"ram\"")));
}

TEST(HeadlessPlatform, OnlyWebMailAndStoreAddressesAreOpened) {
  HeadlessPlatform platform;
  for (const char* address :
       {"market://details?id=a", "file:///bin/sh", "/bin/sh", "--help", "https://a.b"}) {
    platform.GetDevice().OpenAddress(address);
  }
  EXPECT_THAT(platform.GetDevice().openedAddresses, ElementsAre("market://details?id=a", "https://a.b"));
}

}  // namespace
}  // namespace zelmar
