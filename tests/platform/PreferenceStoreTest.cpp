/*
 * Checks that preferences survive restarts, damaged files, full or slow disks and a killed
 * process. A test plays one run of the game by building a `Game` on a folder, and the next run by
 * building another on the same folder once the first is gone. Saves asked for through `EndFrame`
 * finish in the background and are awaited with `ComesToHold`, while `SaveAndWait` reports its
 * result directly. The folder's files are the only thing that passes from one run to the next.
 */
#include <chrono>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/PreferenceStore.h"
#include "platform/storage/Profile.h"
#include "support/FullDisk.h"
#include "support/LoggedProblems.h"
#include "support/StalledDisk.h"
#include "support/TemporaryFolder.h"

namespace zelmar {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One run of the game. The profile is declared first because the store is built on it and, being
// destroyed before it, can still write its last changes as the run ends.
struct Game {
  explicit Game(const TemporaryFolder& folder) : profile(folder.Path()) {}

  Profile profile;
  PreferenceStore prefs{profile};
};

bool ComesToHold(const TemporaryFolder& folder, std::string_view text) {
  // Looks every 5 ms and gives up after about 10 seconds, so a slow machine passes while a save
  // that never comes still fails.
  for (int tries = 0; tries < 2000; ++tries, std::this_thread::sleep_for(5ms)) {
    if (folder.Read("prefs.json").find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(PreferenceStore, ValuesKeepTheirTypesIntoTheNextRun) {
  const TemporaryFolder folder;
  {
    Game game(folder);
    game.prefs.SetInt("cash", -2147483647);
    game.prefs.SetFloat("whole", 1.0f);
    game.prefs.SetFloat("volume", 0.8f);
    // JSON has no way to write NaN, so this key must be missing in the next run without harming
    // the others.
    game.prefs.SetFloat("broken", NAN);
    game.prefs.SetString("name", "\"Žluť\"\n");
    game.prefs.SetInt("gone", 1);
    game.prefs.Delete("gone");
  }
  // The float is written in its short form, not as the longer decimal it becomes when widened to a
  // double.
  EXPECT_THAT(folder.Read("prefs.json"), HasSubstr("\"volume\": 0.8,"));

  Game game(folder);
  EXPECT_EQ(game.prefs.GetInt("cash"), -2147483647);
  EXPECT_EQ(game.prefs.GetFloat("whole"), 1.0f);
  EXPECT_EQ(game.prefs.GetFloat("volume"), 0.8f);
  EXPECT_EQ(game.prefs.GetString("name"), "\"Žluť\"\n");
  EXPECT_EQ(game.prefs.GetInt("whole", 7), 7) << "a real is not an integer";
  EXPECT_EQ(game.prefs.GetFloat("cash", 7.0f), 7.0f) << "an integer is not a real";
  EXPECT_FALSE(game.prefs.Has("gone"));
  EXPECT_FALSE(game.prefs.Has("broken"));

  game.prefs.DeleteAll();
  game.prefs.SaveAndWait();
  EXPECT_EQ(folder.Read("prefs.json"), "{}\n");
}

TEST(PreferenceStore, SavesWithinASecondOfAChangeAndAtTheEndOfAFrameThatFlushed) {
  const TemporaryFolder folder;
  Game game(folder);
  // Sixty frames of 1/60 second make the one second allowed. The value changes in each frame, so a
  // store that waited for a quiet moment would never save.
  for (int frame = 0; frame < 60; ++frame) {
    game.prefs.SetInt("changing all the time", frame);
    game.prefs.EndFrame(1.0 / 60.0);
  }
  EXPECT_TRUE(ComesToHold(folder, "changing all the time"));

  game.prefs.SetInt("jet", 1);
  game.prefs.Flush();
  game.prefs.SetInt("price paid", 1);
  // The frame lasts no time, so only the flush can cause this save. It takes place at the end of
  // the frame and therefore includes the price set after `Flush`.
  game.prefs.EndFrame(0.0);
  EXPECT_TRUE(ComesToHold(folder, "price paid"));
}

TEST(PreferenceStore, ASyncThatTakesSecondsHoldsBackNoChangeFromTheFile) {
  const TemporaryFolder folder;
  Game game(folder);
  {
    const StalledDisk stalled;
    for (const int cash : {1, 2}) {
      game.prefs.SetInt("cash", cash);
      // A whole second passes, so a save is due at once. Both values must reach the file while the
      // disk is still stalled, the second without waiting for the sync of the first.
      game.prefs.EndFrame(1.0);
      EXPECT_TRUE(ComesToHold(folder, "\"cash\": " + std::to_string(cash)));
    }
  }
  EXPECT_TRUE(game.prefs.SaveAndWait());
  EXPECT_THAT(folder.Read("prefs.json.bak"), HasSubstr("\"cash\": 2"));
}

TEST(PreferenceStore, ADamagedFileIsSetAsideAndTheLastGoodProgressHolds) {
  // The explicit length is needed where the text starts with a zero byte, which would otherwise
  // end it. The large number does not fit a 32-bit integer, and the long run of brackets would
  // exhaust the stack of a parser that recurses without a limit.
  const std::string damages[] = {"",
                                 "{\n  \"cash\": 9",
                                 std::string("\0\xff\xfe garbage", 11),
                                 "[1, 2]",
                                 "{\"cash\": {}}",
                                 "{\"cash\": 99999999999}",
                                 std::string(100'000, '[')};
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 20));
    const TemporaryFolder folder;
    // Each temporary `Game` saves and lets go of the profile at the end of its statement. Two runs
    // leave an older and a newer value, and recovery must find the newer, 900.
    Game(folder).prefs.SetInt("cash", 100);
    Game(folder).prefs.SetInt("cash", 900);
    folder.Write("prefs.json", damage);

    const LoggedProblems problems;
    // The first run repairs the file and reports it. The second must find it whole, which is why a
    // single problem is expected from both.
    EXPECT_EQ(Game(folder).prefs.GetInt("cash"), 900);
    EXPECT_EQ(Game(folder).prefs.GetInt("cash"), 900);
    EXPECT_THAT(problems.lines, ElementsAre(AllOf(HasSubstr("prefs.json"), HasSubstr("last good copy"))));
    EXPECT_EQ(folder.Read("prefs.json.damaged"), damage);
  }
}

TEST(PreferenceStore, AFullDiskKeepsWhatWasSavedSaysSoOnceAndCatchesUpLater) {
  const TemporaryFolder folder;
  Game(folder).prefs.SetInt("cash", 900);
  const std::string saved = folder.Read("prefs.json");

  const LoggedProblems problems;
  Game game(folder);
  {
    const FullDisk full(8);
    for (int cash = 1; cash <= 3; ++cash) {
      game.prefs.SetInt("cash", cash);
      EXPECT_FALSE(game.prefs.SaveAndWait());
    }
  }
  EXPECT_EQ(folder.Read("prefs.json"), saved);
  EXPECT_THAT(problems.lines,
              ElementsAre(AllOf(HasSubstr("Saving to the profile"), HasSubstr("(prefs.json: "))));

  // Nothing is set here: the change that failed to save must still be pending and go out with the
  // next due save.
  game.prefs.EndFrame(1.0);
  EXPECT_TRUE(ComesToHold(folder, "\"cash\": 3"));
}

// Saves ever higher values under many keys, and reports each one that has reached the disk.
[[noreturn]] void SaveForEver(const TemporaryFolder& folder, int keyCount, int reports) {
  Game game(folder);
  // Starts above what the previous round left, so values only rise and a lost save shows as a
  // smaller number.
  for (int value = game.prefs.GetInt("0") + 1;; ++value) {
    for (int key = 0; key < keyCount; ++key) game.prefs.SetInt(std::to_string(key), value);
    // The report follows the finished save, so the parent never hears of a value that is not yet
    // stored. `_exit` keeps the forked child from running the test program's own exit handlers.
    if (!game.prefs.SaveAndWait() || write(reports, &value, sizeof value) < 0) _exit(1);
  }
}

TEST(PreferenceStore, BeingKilledWhileSavingLosesNothingThatWasSaved) {
  constexpr int kKeyCount = 50;
  const TemporaryFolder folder;
  const LoggedProblems problems;
  for (int round = 0; round < 60; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) SaveForEver(folder, kKeyCount, reports[1]);
    // With this copy left open, the parent's last read would wait for ever instead of meeting the
    // end of the pipe.
    close(reports[1]);

    int saved = 0;
    ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
    // The delay grows from 0 to 5.9 ms over the rounds, so the kill lands at different points of a
    // save.
    std::this_thread::sleep_for(round * 100us);
    kill(child, SIGKILL);
    // The child must be gone before its folder is opened again, as a profile serves one game at a
    // time. The loop below then empties the pipe, leaving the last reported value in `saved`.
    waitpid(child, nullptr, 0);
    while (read(reports[0], &saved, sizeof saved) > 0) continue;
    close(reports[0]);

    const Game game(folder);
    const int found = game.prefs.GetInt("0");
    // A save may finish just before the kill cuts off its report, so a higher value is fine. All
    // keys must agree, or the file would mix two saves.
    ASSERT_GE(found, saved);
    for (int key = 0; key < kKeyCount; ++key) ASSERT_EQ(game.prefs.GetInt(std::to_string(key)), found);
  }
  EXPECT_THAT(problems.lines, IsEmpty());
}

}  // namespace
}  // namespace zelmar
