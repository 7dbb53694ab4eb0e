#pragma once

#include "engine/scene/Component.h"
#include "platform/services/GamesService.h"

namespace zelmar {

class InputField;

/// Draws the sign-in prompt, the achievements and the leaderboard of a games service that has no screens
/// of its own.
class GamesSurfaceView : public Component {
 public:
  static void Describe(TypeInfo<GamesSurfaceView>& type);

  void AcceptSignIn();
  void CloseScreen();

  Ref<SceneObject> signInScreen, achievementsScreen, leaderboardScreen;
  Ref<InputField> playerName;
  /// Each child is named after an achievement's id, and holds a slider and an object "Done".
  Ref<SceneObject> achievements;
  /// Each child holds the texts "Rank", "Player" and "Score".
  Ref<SceneObject> scores;

 private:
  void OnLateFrame() override;
  void FillAchievements(const GamesSurface& surface);
  void FillScores(const GamesSurface& surface);

  GamesSurface::Screen m_Shown = GamesSurface::Screen::None;
};

}  // namespace zelmar
