/*
 * Checks the folder that holds a player's files: who may open it, which names it accepts and what
 * becomes of damaged, removed and oversized files. A `Profile` claims its folder for as long as it
 * lives, so tests that reopen one let the earlier object end first.
 */
#include <gmock/gmock.h>

#include "platform/PlatformError.h"
#include "platform/storage/Profile.h"
#include "support/FullDisk.h"
#include "support/LoggedProblems.h"
#include "support/TemporaryFolder.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Profile, ASecondGameIsRefusedUntilTheFirstEnds) {
  const TemporaryFolder folder;
  // Opens the profile and closes it again at once, so a successful call leaves nothing claimed.
  const auto open = [&] { const Profile profile(folder.Path()); };
  {
    const Profile first(folder.Path());
    EXPECT_THAT(open, ThrowsMessage<PlatformError>(HasSubstr("Another game is already using the profile")));
  }
  EXPECT_NO_THROW(open());
}

TEST(Profile, OnlyATemporaryOneIsRemovedAtTheEnd) {
  const TemporaryFolder folder;
  Profile(folder.Path() / "new/profile").Save("boards/cash.json", 5);
  EXPECT_EQ(Profile(folder.Path() / "new/profile").Load("boards/cash.json"), Json(5));

  // The path is copied out before the unnamed profile ends with this statement and takes its
  // folder along.
  const std::filesystem::path temporary = Profile().Folder();
  EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(Profile, NamesCannotLeadOutOfTheFolder) {
  Profile profile;
  for (const char* name : {"", ".", "..", "../x.json", "a/../../x.json", "/tmp/x.json"}) {
    EXPECT_THROW(profile.Save(name, 1), std::invalid_argument) << name;
  }
}

TEST(Profile, DamagedFilesNeverReplaceEachOther) {
  const TemporaryFolder folder;
  Profile profile(folder.Path());
  for (const char* damage : {"first", "second"}) {
    folder.Write("ads.json", damage);
    EXPECT_FALSE(profile.Load("ads.json"));
  }
  EXPECT_EQ(folder.Read("ads.json.damaged"), "first");
  EXPECT_EQ(folder.Read("ads.json.damaged-2"), "second");
}

TEST(Profile, ARemovedFileDoesNotComeBackFromItsSpareCopy) {
  Profile profile;
  profile.Save("ads.json", 1);
  profile.Remove("ads.json");
  // A spare left behind by `Remove` would be taken for the last good copy and bring the value
  // back.
  EXPECT_FALSE(profile.Load("ads.json"));
}

TEST(Profile, ALogHoldsOnlyWholeLinesAndStaysWithinItsSize) {
  const TemporaryFolder folder;
  Profile profile(folder.Path());
  for (int n = 1; n <= 5; ++n) profile.AppendLine("log.jsonl", Json::Object{{"n", n}}, 20);
  EXPECT_EQ(folder.Read("log.jsonl.old"), "{\"n\":3}\n{\"n\":4}\n");

  const LoggedProblems problems;
  {
    const FullDisk full(12);
    EXPECT_FALSE(profile.AppendLine("log.jsonl", Json::Object{{"n", 6}}));
  }
  EXPECT_EQ(folder.Read("log.jsonl"), "{\"n\":5}\n");
  EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("log.jsonl")));
}

}  // namespace
}  // namespace zelmar
