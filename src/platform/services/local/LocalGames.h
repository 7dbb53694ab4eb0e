#pragma once

#include "platform/services/GamesService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Keeps an account for each name that has signed in, under `games-service/` in the profile.
/// Its boards hold only what those players have reported.
class LocalGames final : public GamesService, private GamesSurface {
 public:
  explicit LocalGames(const ServiceContext& context) : m_Context(context) {}

  void SignIn(bool prompt, Reply<ServiceError> reply) override;
  GamesPlayer LocalPlayer() const override;
  /// Drawn from the player's name: a pilot's head and shoulders on a colour of its own.
  PlayerPicture LocalPlayerPicture() const override;
  /// The account's "displayName", or its name when it gives none.
  std::string UserDisplayName() const override;
  void ReadSavedGame(const std::string& name, Reply<ServiceError, std::string> reply) override;
  void WriteSavedGame(const std::string& name, const std::string& data, const std::string& description,
                      Reply<ServiceError> reply) override;
  void ReportProgress(const std::string& achievement, double percent) override;
  void ReportScore(const std::string& board, std::int64_t score, Reply<ServiceError> reply) override;
  void LoadTopScores(const std::string& board, TimeSpan span, int count, Reply<ScorePage> reply) override;
  void LoadNextScores(const ScorePage& page, int count, Reply<ScorePage> reply) override;
  /// Anyone who has signed in here or reported a score.
  void LoadPlayers(const std::vector<std::string>& ids, Reply<std::vector<GamesPlayer>> reply) override;
  void ShowAchievements() override { m_Screen = Screen::Achievements; }
  void ShowLeaderboard(const std::string& board) override;
  GamesSurface* Surface() override { return this; }

 private:
  Screen CurrentScreen() const override { return m_Screen; }
  double AchievementProgress(const std::string& achievement) const override;
  std::vector<BoardScore> ShownScores() const override;
  void AcceptSignIn(const std::string& name) override;
  void CloseScreen() override;

  /// The files are read once, and then only written.
  const Json& Contents(const std::string& file) const;
  /// Sets `file`[`outer`][`inner`] and saves the file.
  bool Store(const std::string& file, const std::string& outer, const std::string& inner, Json value);
  std::vector<BoardScore> TopScores(const std::string& board, TimeSpan span, int count) const;
  /// The `count` scores ranked after `after`; a failed request gets an empty page.
  ScorePage Page(const std::string& board, TimeSpan span, int after, int count, ServiceError error) const;
  std::optional<GamesPlayer> FindPlayer(const std::string& id) const;
  std::int64_t Today() const { return m_Context.calendar.UtcTicks() / kTicksPerDay; }
  void AnswerPrompt(ServiceError outcome);

  const ServiceContext& m_Context;
  mutable std::map<std::string, Json> m_Files;
  Screen m_Screen = Screen::None;
  std::string m_ShownBoard;
  std::vector<Reply<ServiceError>> m_PromptReplies;
};

}  // namespace zelmar
