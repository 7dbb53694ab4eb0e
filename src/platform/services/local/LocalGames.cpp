/*
 * Keeps accounts, saved games, achievements and leaderboards in four JSON files, read through the
 * cache in Contents and written through Store. Most requests go through the link and do their work
 * when it answers, with the player noted at the time of the call where it matters. A sign-in with
 * a prompt parks its reply and opens a screen; AcceptSignIn or CloseScreen then leads to
 * AnswerPrompt, which answers everyone waiting. Score requests all end in TopScores, which sorts
 * and ranks a board anew each time.
 */
#include "platform/services/local/LocalGames.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>

namespace zelmar {
namespace {

constexpr const char* kAccountFile = "games-service/account.json";
constexpr const char* kSavesFile = "games-service/saved-games.json";
constexpr const char* kAchievementsFile = "games-service/achievements.json";
constexpr const char* kBoardsFile = "games-service/leaderboards.json";

// ReportScore keeps this many days and TopScores reads as many for the weekly span, so both rely
// on the same number.
constexpr int kDaysInWeek = 7;
constexpr int kScoresShown = 25;

constexpr int kPictureSize = 64;

// Reads a missing value as 0.
std::int64_t Number(const Json& value) { return value.As<std::int64_t>().value_or(0); }

/// An entry has the player's best of all time, and the best of each recent day as `[day, score]`.
std::optional<std::int64_t> BestSince(const Json& entry, std::int64_t firstDay) {
  // An empty optional compares less than any score, so the first day that fits is taken whatever
  // its value. With days [100, 50] and [103, 70] and a first day of 101, the result is 70.
  std::optional<std::int64_t> best;
  for (const Json& day : entry["days"].Items()) {
    if (day.Items().size() == 2 && Number(day.Items()[0]) >= firstDay)
      best = std::max(best, {Number(day.Items()[1])});
  }
  return best;
}

}  // namespace

void LocalGames::SignIn(bool prompt, Reply<ServiceError> reply) {
  m_Context.link.Request("games/sign-in", Route::Network, [this, prompt, reply](ServiceError error) {
    // A silent sign-in relies on the name kept in the account file.
    if (!error && !prompt && LocalPlayer().id.empty()) error = "nobody has signed in yet";
    if (error || !prompt) return reply(error);
    // Several prompts may wait at once; they share one screen and get the same outcome.
    m_PromptReplies.push_back(reply);
    m_Screen = Screen::SignIn;
  });
}

GamesPlayer LocalGames::LocalPlayer() const {
  const std::string name = Contents(kAccountFile)["player"]["name"].As<std::string>().value_or("");
  std::string id = name;
  // The id is the name in lower case, so "Ann" and "ANN" are one player with the same saves and
  // scores. The cast to unsigned char is needed because tolower is undefined for negative values.
  for (char& letter : id) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return {id, name};
}

PlayerPicture LocalGames::LocalPlayerPicture() const {
  const GamesPlayer player = LocalPlayer();
  if (player.id.empty()) return {};
  // Gives a player the same colours throughout a run; std::hash promises nothing beyond that.
  // Dividing by 7 and 49 varies the channels separately, and the remainders keep them within 40 to
  // 159, 40 to 159 and 60 to 199.
  const std::size_t hash = std::hash<std::string>{}(player.id);
  const std::uint8_t back[] = {static_cast<std::uint8_t>(40 + hash % 120),
                               static_cast<std::uint8_t>(40 + hash / 7 % 120),
                               static_cast<std::uint8_t>(60 + hash / 49 % 140)};
  PlayerPicture picture{kPictureSize, std::vector<std::uint8_t>(kPictureSize * kPictureSize * 4)};
  const auto inside = [](float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
  for (int y = 0; y < kPictureSize; ++y) {
    for (int x = 0; x < kPictureSize; ++x) {
      const float u = (x + 0.5f) / kPictureSize, v = (y + 0.5f) / kPictureSize;
      // The head is a circle, and the shoulders are the top of a larger one centred below the
      // bottom edge. Coordinates run from 0 to 1 and are taken at the middle of each pixel.
      const bool pilot = inside(u, v, 0.5f, 0.38f, 0.17f) || (v > 0.62f && inside(u, v, 0.5f, 1.05f, 0.42f));
      std::uint8_t* pixel = &picture.rgba[(y * kPictureSize + x) * 4];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = pilot ? static_cast<std::uint8_t>(225 + back[channel] / 10) : back[channel];
      pixel[3] = 255;
    }
  }
  return picture;
}

std::string LocalGames::UserDisplayName() const {
  const Json player = Contents(kAccountFile)["player"];
  // Falls back to the name only if there is no display name; an empty one is returned as it is.
  return player["displayName"].As<std::string>().value_or(player["name"].As<std::string>().value_or(""));
}

void LocalGames::ReadSavedGame(const std::string& name, Reply<ServiceError, std::string> reply) {
  // The player is noted now, so signing in as somebody else before the answer does not change
  // whose save is read.
  m_Context.link.Request(
      "games/read", Route::Network, [this, player = LocalPlayer().id, name, reply](ServiceError error) {
        reply(error, error ? "" : Contents(kSavesFile)[player][name]["data"].As<std::string>().value_or(""));
      });
}

void LocalGames::WriteSavedGame(const std::string& name, const std::string& data,
                                const std::string& description, Reply<ServiceError> reply) {
  const Json saved = Json::Object{{"data", data}, {"description", description}};
  m_Context.link.Request("games/write", Route::Network,
                         [this, player = LocalPlayer().id, name, saved, reply](ServiceError error) {
                           if (!error && !Store(kSavesFile, player, name, saved))
                             error = "the save was not written";
                           reply(error);
                         });
}

void LocalGames::ReportProgress(const std::string& achievement, double percent) {
  percent = std::min(percent, 100.0);
  // Lower or equal progress is dropped before the link is asked. With 40 stored, a report of 30
  // does nothing and one of 150 is stored as 100, after which no report writes again.
  if (percent > AchievementProgress(achievement) &&
      m_Context.link.Carries("games/achievement", Route::OnDevice)) {
    Store(kAchievementsFile, LocalPlayer().id, achievement, percent);
  }
}

void LocalGames::ReportScore(const std::string& board, std::int64_t score, Reply<ServiceError> reply) {
  m_Context.link.Request(
      "games/score", Route::Network, [this, player = LocalPlayer(), board, score, reply](ServiceError error) {
        if (error) return reply(error);
        const Json entry = Contents(kBoardsFile)[board][player.id];
        Json::Array days;
        for (const Json& day : entry["days"].Items()) {
          // Keeps the six days before today; today's entry is left out here and added again below.
          // A day without items is given an age of 7 and so dropped. If today is 100, day 94 stays
          // and day 93 goes.
          const std::int64_t age = day.Items().empty() ? kDaysInWeek : Today() - Number(day.Items()[0]);
          if (age > 0 && age < kDaysInWeek) days.push_back(day);
        }
        // Today keeps its better score: with 30 stored, a report of 25 leaves 30.
        days.emplace_back(Json::Array{Today(), std::max(score, BestSince(entry, Today()).value_or(score))});
        const Json updated = Json::Object{
            {"name", player.name}, {"best", std::max(score, Number(entry["best"]))}, {"days", days}};
        reply(Store(kBoardsFile, board, player.id, updated) ? ServiceError() : "the score was not written");
      });
}

void LocalGames::LoadTopScores(const std::string& board, TimeSpan span, int count, Reply<ScorePage> reply) {
  m_Context.link.Request(
      "games/scores", Route::Network,
      [this, board, span, count, reply](ServiceError error) { reply(Page(board, span, 0, count, error)); });
}

void LocalGames::LoadNextScores(const ScorePage& page, int count, Reply<ScorePage> reply) {
  // Ranks start at 1, so the rank of the last score is also the index of the next one: after rank
  // 25 the page begins at index 25, which is rank 26. An empty page starts from the top.
  const int after = page.scores.empty() ? 0 : page.scores.back().rank;
  m_Context.link.Request("games/scores", Route::Network,
                         [this, board = page.board, span = page.span, after, count,
                          reply](ServiceError error) { reply(Page(board, span, after, count, error)); });
}

void LocalGames::LoadPlayers(const std::vector<std::string>& ids, Reply<std::vector<GamesPlayer>> reply) {
  m_Context.link.Request("games/players", Route::Network, [this, ids, reply](ServiceError error) {
    std::vector<GamesPlayer> players;
    for (const std::string& id : error ? std::vector<std::string>() : ids) {
      // Unknown ids are skipped, so the result can be shorter than the request and must be matched
      // by id, not by position.
      if (const auto player = FindPlayer(id)) players.push_back(*player);
    }
    reply(players);
  });
}

void LocalGames::ShowLeaderboard(const std::string& board) {
  m_ShownBoard = board;
  m_Screen = Screen::Leaderboard;
}

double LocalGames::AchievementProgress(const std::string& achievement) const {
  return Contents(kAchievementsFile)[LocalPlayer().id][achievement].As<double>().value_or(0);
}

std::vector<BoardScore> LocalGames::ShownScores() const {
  return TopScores(m_ShownBoard, TimeSpan::AllTime, kScoresShown);
}

void LocalGames::AcceptSignIn(const std::string& name) {
  // An empty name leaves the prompt open.
  if (m_Screen != Screen::SignIn || name.empty()) return;
  AnswerPrompt(Store(kAccountFile, "player", "name", name) ? ServiceError() : "the account was not written");
}

// Closes the other screens too; with no sign-in waiting there is nobody to tell of the refusal.
void LocalGames::CloseScreen() { AnswerPrompt("the player declined"); }

void LocalGames::AnswerPrompt(ServiceError outcome) {
  m_Screen = Screen::None;
  // The list is emptied first, so each reply is answered once.
  for (const auto& reply : std::exchange(m_PromptReplies, {})) {
    m_Context.link.Request("games/answer", Route::OnDevice,
                           [reply, outcome](ServiceError) { reply(outcome); });
  }
}

const Json& LocalGames::Contents(const std::string& file) const {
  // Each file is loaded at most once, and a missing one is remembered as an empty value. The
  // result refers into the cache, and Store replaces what is there, so copy any part that is
  // needed after a Store.
  const auto [entry, isNew] = m_Files.try_emplace(file);
  if (isNew) entry->second = m_Context.profile.Load(file).value_or(Json());
  return entry->second;
}

bool LocalGames::Store(const std::string& file, const std::string& outer, const std::string& inner,
                       Json value) {
  // The change is made on a copy that enters the cache only after it has been saved, so a failed
  // write leaves the cache as it was. The value ends up at contents[outer][inner], and its
  // neighbours are kept.
  Json contents = Contents(file);
  Json group = contents[outer];
  group.Set(inner, std::move(value));
  contents.Set(outer, std::move(group));
  if (!m_Context.profile.Save(file, contents)) return false;
  m_Files[file] = std::move(contents);
  return true;
}

ScorePage LocalGames::Page(const std::string& board, TimeSpan span, int after, int count,
                           ServiceError error) const {
  ScorePage page{board, span};
  if (error) return page;
  std::vector<BoardScore> all = TopScores(board, span, std::numeric_limits<int>::max());
  page.approximateCount = static_cast<int>(all.size());
  // Both ends are held within the board, so a negative or oversized `after` or `count` cannot run
  // past it. With 30 scores, `after` 25 and `count` 10, the page covers indices 25 to 29 and has
  // no next page.
  const std::size_t first = std::min<std::size_t>(std::max(after, 0), all.size());
  const std::size_t last = first + std::min<std::size_t>(std::max(count, 0), all.size() - first);
  page.scores.assign(all.begin() + static_cast<std::ptrdiff_t>(first),
                     all.begin() + static_cast<std::ptrdiff_t>(last));
  page.hasNextPage = last < all.size();
  return page;
}

std::optional<GamesPlayer> LocalGames::FindPlayer(const std::string& id) const {
  if (id.empty()) return std::nullopt;
  // The local player comes first, as one who has no scores yet is on no board.
  if (const GamesPlayer local = LocalPlayer(); local.id == id) return local;
  for (const auto& [board, entries] : Contents(kBoardsFile).Members()) {
    const Json& entry = entries[id];
    if (entry.IsObject()) return GamesPlayer{id, entry["name"].As<std::string>().value_or(id)};
  }
  return std::nullopt;
}

std::vector<BoardScore> LocalGames::TopScores(const std::string& board, TimeSpan span, int count) const {
  // The week includes today: if today is 100, it starts at day 94. The all-time span reads `best`
  // instead and ignores this day.
  const std::int64_t firstDay = span == TimeSpan::Daily ? Today() : Today() - kDaysInWeek + 1;
  std::vector<BoardScore> scores;
  for (const auto& [id, entry] : Contents(kBoardsFile)[board].Members()) {
    const auto best =
        span == TimeSpan::AllTime ? entry["best"].As<std::int64_t>() : BestSince(entry, firstDay);
    // Players without a score in the span are left out rather than listed with 0.
    if (best) scores.push_back({0, {id, entry["name"].As<std::string>().value_or(id)}, *best});
  }
  // Equal scores stay in the order of the board, and each still gets a rank of its own: 90, 90 and
  // 70 rank 1, 2 and 3.
  std::stable_sort(scores.begin(), scores.end(),
                   [](const auto& a, const auto& b) { return a.value > b.value; });
  scores.resize(std::min<std::size_t>(scores.size(), count));
  int rank = 0;
  for (BoardScore& score : scores) score.rank = ++rank;
  return scores;
}

}  // namespace zelmar
