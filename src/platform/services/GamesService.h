#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/Reply.h"

namespace zelmar {

enum class TimeSpan { Daily = 1, Weekly, AllTime };

struct GamesPlayer {
  std::string id;
  std::string name;
};

/// A square picture, eight bits a channel in the order red, green, blue, alpha, top row first.
struct PlayerPicture {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};

struct BoardScore {
  /// From 1.
  int rank = 0;
  GamesPlayer player;
  std::int64_t value = 0;
};

/// A stretch of one board as the service hands it over; the next stretch is asked for with it.
struct ScorePage {
  std::string board;
  TimeSpan span = TimeSpan::AllTime;
  /// Highest first.
  std::vector<BoardScore> scores;
  bool hasNextPage = false;
  /// About how many players the board holds for the span.
  int approximateCount = 0;
};

/// What a games service without screens of its own wants the game to draw, and the player's answers to it.
class GamesSurface {
 public:
  enum class Screen { None, SignIn, Achievements, Leaderboard };

  virtual Screen CurrentScreen() const = 0;
  /// From 0 to 100.
  virtual double AchievementProgress(const std::string& achievement) const = 0;
  /// The best of all time on the board being shown.
  virtual std::vector<BoardScore> ShownScores() const = 0;

  virtual void AcceptSignIn(const std::string& name) = 0;
  /// Closing the sign-in prompt declines it.
  virtual void CloseScreen() = 0;

 protected:
  ~GamesSurface() = default;
};

/// The player's account: saved games, achievements and leaderboards.
class GamesService {
 public:
  virtual ~GamesService() = default;

  /// Without `prompt`, this succeeds only for a player who has accepted before.
  virtual void SignIn(bool prompt, Reply<ServiceError> reply) = 0;
  /// Whoever signed in last; empty when nobody has.
  virtual GamesPlayer LocalPlayer() const = 0;
  /// The picture of whoever signed in last; empty while there is none to give.
  virtual PlayerPicture LocalPlayerPicture() const { return {}; }
  /// The name that the service shows for the signed-in player, which an account may leave empty.
  virtual std::string UserDisplayName() const { return LocalPlayer().name; }

  /// A saved game that does not exist reads as empty.
  virtual void ReadSavedGame(const std::string& name, Reply<ServiceError, std::string> reply) = 0;
  virtual void WriteSavedGame(const std::string& name, const std::string& data,
                              const std::string& description, Reply<ServiceError> reply) = 0;

  /// Progress never falls, and counts up to 100.
  virtual void ReportProgress(const std::string& achievement, double percent) = 0;
  virtual void ReportScore(const std::string& board, std::int64_t score, Reply<ServiceError> reply) = 0;
  /// Each player's best in the span, highest first; no scores when the request fails.
  virtual void LoadTopScores(const std::string& board, TimeSpan span, int count, Reply<ScorePage> reply) = 0;
  /// The `count` scores that follow `page` on its board; no scores and no next page when the request fails.
  virtual void LoadNextScores(const ScorePage& page, int count, Reply<ScorePage> reply) = 0;
  /// The profiles of those of `ids` that the service knows, in the order asked; none when the request fails.
  virtual void LoadPlayers(const std::vector<std::string>& ids, Reply<std::vector<GamesPlayer>> reply) = 0;

  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(const std::string& board) = 0;
  /// Null for a service that draws its own screens.
  virtual GamesSurface* Surface() = 0;
};

}  // namespace zelmar
