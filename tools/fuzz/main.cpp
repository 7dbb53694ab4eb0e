// Tries the game against damaged profiles and against being killed at any moment.
//   zelmar-fuzz files --runs 10000   starts the game on profiles with one file damaged
//   zelmar-fuzz kills --runs 1000    kills the game while it plays, and checks what it kept
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "fuzz/Mutations.h"
#include "fuzz/Runs.h"

namespace zelmar::fuzz {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

const fs::path kHere = ZELMAR_FUZZ_FOLDER;
// `Kills` refuses to begin unless the prepared profile reports exactly this much.
constexpr int kStartingCash = 100000;
constexpr int kShortTwoPrice = 15000;
constexpr int kLevels = 30;  ///< The campaign levels that the player passes, as in its script.
// Progress printed less than this long before a kill may be lost without counting as a fault.
constexpr Seconds kKeptWithin{1.0};

struct Options {
  int runs = 100;
  int jobs = 3;
  unsigned seed = 1;
  double timeoutSeconds = 60;
  double playSeconds = 7;
  double minutes = 0;  ///< Starts no run after this long, when above 0.
  fs::path work = fs::temp_directory_path() / "zelmar-fuzz";
  fs::path drive;
};

// A file that cannot be opened reads as empty text, so callers see missing and empty files alike.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

/// Runs `body(run)` for every run, on `jobs` threads.
template <typename Body>
void Share(const Options& options, Body body) {
  // Workers draw run numbers from this one counter, so each number goes to one worker, in no fixed
  // order of completion.
  std::atomic<int> next = 0;
  std::vector<std::thread> workers;
  const auto stop =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double, std::ratio<60>>(options.minutes));
  const auto inTime = [&] { return options.minutes <= 0 || std::chrono::steady_clock::now() < stop; };
  for (int job = 0; job < options.jobs; ++job) {
    workers.emplace_back([&] {
      // The time is checked before a number is drawn, and a run already begun is always finished.
      // With 100 runs and 3 jobs, the workers draw 100, 101 and 102 at the end and stop there.
      for (int run; inTime() && (run = next++) < options.runs;) body(run);
    });
  }
  // The bodies use locals of the caller by reference, so nothing may return before the last worker
  // is done.
  for (std::thread& worker : workers) worker.join();
}

// The run number doubles as the seed given to the player, so the same run gets the same seed
// whatever `--seed` says.
std::vector<std::string> Drive(const Options& options, const std::string& script, const fs::path& profile,
                               int run) {
  return {
      options.drive.string(), (kHere / "scripts" / script).string(), "--profile", profile.string(), "--seed",
      std::to_string(run)};
}

// Damaged files ---------------------------------------------------------------------------------------

struct Tally {
  // `refused` counts exits with a code other than 0. `named` counts runs whose log mentions the
  // damaged file, and overlaps with the other counts.
  int runs = 0, crashes = 0, hangs = 0, refused = 0, named = 0;
};

// Gives each run a fresh copy of the valid profile, damages one file in it, starts the game there
// and tallies the ending by file. Profiles of runs that ended badly stay on disk.
int Files(const Options& options) {
  const fs::path valid = kHere / "profile";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(valid))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), valid));
  // Directory iteration has no set order, and a run picks its file by index, so sorting keeps the
  // same run on the same file.
  std::sort(files.begin(), files.end());

  std::mutex lock;
  std::map<std::string, Tally> tallies;
  std::map<std::string, int> kinds;
  Share(options, [&](int run) {
    // Each run has its own generator, so its damage does not depend on which thread takes it or
    // when. With seed 1, run 5 is seeded with 1000008.
    std::mt19937 random(options.seed * 1000003u + unsigned(run));
    const fs::path& file = files[std::size_t(run) % files.size()];
    const fs::path profile = options.work / fmt::format("files-{}", run);
    // An earlier session may have kept a profile under this name, and `fs::copy` fails on files
    // that already exist.
    fs::remove_all(profile);
    fs::copy(valid, profile, fs::copy_options::recursive);
    const std::string original = ReadFile(valid / file);
    const Mutant mutant = Mutate(original, random);
    WriteFile(profile / file, mutant.text);
    // The spare copy is sometimes sound, sometimes damaged too, sometimes missing.
    const fs::path spare = profile / (file.string() + ".bak");
    switch (random() % 3) {
      case 0: WriteFile(spare, original); break;
      case 1: WriteFile(spare, Mutate(original, random).text); break;
      default: break;
    }

    // The log lies inside the profile, so it is kept or removed along with it.
    const fs::path log = profile / "run.log";
    const Outcome outcome =
        Run(Drive(options, "start.lua", profile, run), log, Seconds(options.timeoutSeconds));
    const bool named = ReadFile(log).find(file.filename().string()) != std::string::npos;
    const bool kept = outcome.end != Outcome::End::Exited || outcome.code != 0;

    // Taken only after the game has ended, so runs overlap freely and just the tallies and the
    // printing take turns.
    const std::scoped_lock hold(lock);
    Tally& tally = tallies[file.string()];
    ++tally.runs;
    ++kinds[std::string(mutant.kind)];
    tally.named += named;
    if (outcome.end == Outcome::End::Crashed) {
      ++tally.crashes;
      fmt::print("run {}: {} with {} crashed (signal {}), kept in {}\n", run, file.string(), mutant.kind,
                 outcome.code, profile.string());
    } else if (outcome.end == Outcome::End::Hung) {
      ++tally.hangs;
      fmt::print("run {}: {} with {} hung, kept in {}\n", run, file.string(), mutant.kind, profile.string());
    } else if (outcome.code != 0) {
      ++tally.refused;
      fmt::print("run {}: {} with {} ended {}, kept in {}\n", run, file.string(), mutant.kind, outcome.code,
                 profile.string());
    }
    std::fflush(stdout);
    if (!kept) fs::remove_all(profile);
  });

  Tally all;
  fmt::print("\n{:<36}{:>7}{:>9}{:>7}{:>9}{:>8}\n", "file", "runs", "crashes", "hangs", "failed", "named");
  for (const auto& [file, tally] : tallies) {
    fmt::print("{:<36}{:>7}{:>9}{:>7}{:>9}{:>8}\n", file, tally.runs, tally.crashes, tally.hangs,
               tally.refused, tally.named);
    all.runs += tally.runs, all.crashes += tally.crashes, all.hangs += tally.hangs;
    all.refused += tally.refused, all.named += tally.named;
  }
  fmt::print("{:<36}{:>7}{:>9}{:>7}{:>9}{:>8}\n\ndamage done:", "all", all.runs, all.crashes, all.hangs,
             all.refused, all.named);
  for (const auto& [kind, count] : kinds) fmt::print(" {} {};", kind, count);
  fmt::print("\n");
  // `named` has no say in the result: a damaged file that the log passes over in silence is not a
  // failure here.
  return all.crashes + all.hangs + all.refused == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Kills ------------------------------------------------------------------------------------------------

struct Stored {
  // A value of -1 means that the check run did not report it, which no real amount is expected to
  // look like.
  int cash = -1, earned = -1, bought = -1, passed = -1, errors = -1;
};

// Starts the game on the profile once more and reads what it reports as stored. How that run ended
// is not looked at: if it fails early, the values it never printed stay at -1. The run can write
// to the profile, so callers copy first whatever they want untouched.
Stored ReadStored(const Options& options, const fs::path& profile, int run, std::string& log) {
  const fs::path path = profile / "check.log";
  Run(Drive(options, "check.lua", profile, run), path, Seconds(options.timeoutSeconds));
  log = ReadFile(path);
  Stored stored;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first, name;
    int value = 0;
    // Takes lines such as "stored cash 85000" and skips all others, since the log also holds the
    // game's other output.
    if (!(words >> first >> name >> value) || first != "stored") continue;
    if (name == "cash") stored.cash = value;
    if (name == "earned") stored.earned = value;
    if (name == "bought") stored.bought = value;
    if (name == "passed") stored.passed = value;
    if (name == "errors") stored.errors = value;
  }
  return stored;
}

/// What the marks printed before `killAt` less a second promise to be stored.
Stored Promised(const std::vector<Mark>& marks, Seconds killAt) {
  // Starts from no progress, so a kill before the first mark promises nothing. The fields left at
  // -1 are not used by the caller.
  Stored promised{.bought = 0, .passed = 0};
  for (const Mark& mark : marks) {
    // Marks are in order of arrival, so the first one that is too late ends the search. For a kill
    // at 4.0 s, marks up to 3.0 s count.
    if (mark.at > killAt - kKeptWithin) break;
    int level = 0;
    if (mark.line == "mark bought") promised.bought = 1;
    if (std::sscanf(mark.line.c_str(), "mark passed %d", &level) == 1) promised.passed = level;
  }
  return promised;
}

// Prepares one starting profile, then has each run play on a copy of it, kills the player at a
// random moment and starts the game again to compare what was stored with what the marks promise.
int Kills(const Options& options) {
  const fs::path start = options.work / "kills-start";
  fs::remove_all(start);
  fs::create_directories(start);
  fs::copy(kHere / "profile" / "prefs.json", start / "prefs.json");
  Run(Drive(options, "setup.lua", start, 0), options.work / "kills-setup.log",
      Seconds(options.timeoutSeconds));
  std::string log;
  const fs::path probe = options.work / "kills-probe";
  fs::remove_all(probe);
  // The check runs on a copy, so the profile that all runs start from stays as the setup left it.
  fs::copy(start, probe, fs::copy_options::recursive);
  const Stored before = ReadStored(options, probe, 0, log);
  if (before.cash != kStartingCash || before.bought != 0) {
    fmt::print("the starting profile is not as expected:\n{}", log);
    return EXIT_FAILURE;
  }
  // Cash only moves by what missions pay, which also counts as earned, and by purchases.
  const int balance = before.cash - before.earned;

  std::mutex lock;
  int faults = 0, kills = 0, ended = 0, tested = 0, worst = 0;
  Share(options, [&](int run) {
    std::mt19937 random(options.seed * 7919u + unsigned(run));
    // The moment follows from the seed and the run number alone, so a run can be repeated with the
    // same kill time.
    const Seconds killAt{std::uniform_real_distribution<double>(0.1, options.playSeconds)(random)};
    const fs::path profile = options.work / fmt::format("kills-{}", run);
    fs::remove_all(profile);
    fs::copy(start, profile, fs::copy_options::recursive);
    std::vector<Mark> marks;
    const Outcome outcome = RunAndKill(Drive(options, "play.lua", profile, run), killAt, marks);
    // The start after saves again, so a failed run keeps the profile as the kill left it too.
    const fs::path asKilled = options.work / fmt::format("kills-{}-as-killed", run);
    fs::remove_all(asKilled);
    fs::copy(profile, asKilled, fs::copy_options::recursive);
    std::string checked;
    const Stored stored = ReadStored(options, profile, run, checked);
    const Stored promised = Promised(marks, killAt);

    std::vector<std::string> problems;
    if (outcome.end == Outcome::End::Crashed)
      problems.push_back(fmt::format("crashed (signal {})", outcome.code));
    // A player that stopped early would leave nothing to lose, and every run would pass.
    int lastPassed = 0;
    // A line that does not match leaves the value alone, so this ends at the last level passed,
    // including marks from the final second.
    for (const Mark& mark : marks) std::sscanf(mark.line.c_str(), "mark passed %d", &lastPassed);
    // Exiting before the kill is fine only with code 0 and the last level passed.
    if (outcome.end == Outcome::End::Exited && (outcome.code != 0 || lastPassed != kLevels))
      problems.push_back(
          fmt::format("the player stopped before the kill and the last level (exit {})", outcome.code));
    if (stored.cash < 0 || stored.errors < 0) problems.push_back("the game did not start again");
    // Catches cash and goods saved apart. With a balance of 100000, earning 5000 and buying must
    // leave 90000, as 90000 - 5000 + 15000 = 100000. If the purchase were missing, the sum would
    // be 85000.
    if (stored.cash - stored.earned + kShortTwoPrice * stored.bought != balance)
      problems.push_back(fmt::format("half a purchase: cash {}, earned {}, bought {}", stored.cash,
                                     stored.earned, stored.bought));
    // Only less than promised is a loss. A purchase from the final second may or may not have been
    // stored.
    if (stored.bought < promised.bought) problems.push_back("lost a purchase older than a second");
    if (stored.passed < promised.passed)
      problems.push_back(
          fmt::format("lost passes older than a second: {} of {}", stored.passed, promised.passed));
    if (stored.errors > 0)
      problems.push_back(fmt::format("{} errors logged on the start after", stored.errors));

    const std::scoped_lock hold(lock);
    ++(outcome.end == Outcome::End::Killed ? kills : ended);
    // Counts kills that had something to lose, since an early kill passes whatever the game does.
    tested += outcome.end == Outcome::End::Killed && (promised.bought > 0 || promised.passed > 0);
    // Measured against every pass seen, so it also shows losses within the allowed second. With
    // level 12 passed and 11 stored it is 1, which need not be a fault.
    worst = std::max(worst, lastPassed - stored.passed);
    if (problems.empty()) {
      fs::remove_all(profile);
      fs::remove_all(asKilled);
      return;
    }
    ++faults;
    fmt::print("run {} (killed at {:.2f} s): {}, kept in {}\n", run, killAt.count(),
               fmt::join(problems, "; "), profile.string());
    std::fflush(stdout);
  });
  fmt::print(
      "\n{} kills, {} of them after progress older than a second, {} runs ended before their kill, {} with a "
      "fault; at most {} passes lost\n",
      kills, tested, ended, faults, worst);
  if (tested == 0) fmt::print("no kill came after progress that had to be kept, so nothing was tried\n");
  // Without a single kill after promised progress the result is a failure, so a session that
  // tested nothing cannot look like a success.
  return faults == 0 && tested > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(int argc, char** argv) {
  Options options;
  // Looks for the player beside this executable, whatever the working directory, and `--drive` can
  // replace it.
  options.drive = fs::canonical("/proc/self/exe").parent_path() / "zelmar-drive";
  CLI::App app("Tries the game against damaged profiles and sudden kills");
  app.require_subcommand(1);
  for (CLI::App* command :
       {app.add_subcommand("files", "Starts the game on profiles with a damaged file"),
        app.add_subcommand("kills", "Kills the game while it plays, and checks what is kept")}) {
    // Both subcommands write to the same `options`, which is harmless because exactly one of them
    // must be given.
    command->add_option("--runs", options.runs, "How many runs")->check(CLI::PositiveNumber);
    command->add_option("--jobs", options.jobs, "How many at once")->check(CLI::Range(1, 64));
    command->add_option("--seed", options.seed, "The first seed");
    command->add_option("--timeout", options.timeoutSeconds,
                        "Seconds a run may take before it counts as hung");
    command->add_option("--work", options.work, "Where the runs' profiles go; failed ones stay there");
    command->add_option("--minutes", options.minutes, "Starts no further run after this many minutes");
    command->add_option("--drive", options.drive, "The scripted player")->check(CLI::ExistingFile);
  }
  app.get_subcommand("kills")->add_option("--play-seconds", options.playSeconds,
                                          "Kills fall at random within this many seconds of the start");
  // On a parse error or a request for help this returns from `Main`, so no folder is created and
  // no run starts.
  CLI11_PARSE(app, argc, argv);
  fs::create_directories(options.work);
  return app.got_subcommand("files") ? Files(options) : Kills(options);
}

}  // namespace
}  // namespace zelmar::fuzz

int main(int argc, char** argv) { return zelmar::fuzz::Main(argc, argv); }
