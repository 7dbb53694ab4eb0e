/*
 * Shows the games service's own screens for signing in, achievements and scores. OnLateFrame
 * compares the surface's current screen with the one last shown and, on a change, switches the
 * panels and fills the new one. The buttons only tell the surface what the player did; the panels
 * follow when the surface reports another screen.
 */
#include "services/games/GamesSurfaceView.h"

#include "engine/core/Text.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "services/OnlineServices.h"

namespace zelmar {
namespace {
using Screen = GamesSurface::Screen;
}

void GamesSurfaceView::Describe(TypeInfo<GamesSurfaceView>& type) {
  type.Field("signInScreen", &GamesSurfaceView::signInScreen)
      .Field("achievementsScreen", &GamesSurfaceView::achievementsScreen)
      .Field("leaderboardScreen", &GamesSurfaceView::leaderboardScreen)
      .Field("playerName", &GamesSurfaceView::playerName)
      .Field("achievements", &GamesSurfaceView::achievements)
      .Field("scores", &GamesSurfaceView::scores)
      .Operation("AcceptSignIn", &GamesSurfaceView::AcceptSignIn)
      .Operation("CloseScreen", &GamesSurfaceView::CloseScreen);
}

void GamesSurfaceView::AcceptSignIn() {
  // Texts take "<" for the start of a tag.
  OnlineServices().Games().Surface()->AcceptSignIn(ReplaceAll(Trim(playerName->GetText()), "<", ""));
}

void GamesSurfaceView::CloseScreen() { OnlineServices().Games().Surface()->CloseScreen(); }

void GamesSurfaceView::OnLateFrame() {
  GamesService& service = OnlineServices().Games();
  const GamesSurface* surface = service.Surface();
  // A service without a surface has nothing to show, so the view turns itself off.
  if (!surface) return SetEnabled(false);
  // The exchange stores the new screen and returns the old one. Rows are thus filled once per
  // change of screen, and progress made while a screen stays open isn't drawn until it is opened
  // again.
  if (std::exchange(m_Shown, surface->CurrentScreen()) == surface->CurrentScreen()) return;

  signInScreen->SetActive(m_Shown == Screen::SignIn);
  achievementsScreen->SetActive(m_Shown == Screen::Achievements);
  leaderboardScreen->SetActive(m_Shown == Screen::Leaderboard);
  // A name the service already knows is offered for editing; otherwise the field keeps its text.
  if (m_Shown == Screen::SignIn && !service.LocalPlayer().name.empty())
    playerName->SetText(service.LocalPlayer().name);
  if (m_Shown == Screen::Achievements) FillAchievements(*surface);
  if (m_Shown == Screen::Leaderboard) FillScores(*surface);
}

void GamesSurfaceView::FillAchievements(const GamesSurface& surface) {
  // Each row's object name must be an achievement's identifier, and each row needs a Slider and a
  // "Done" descendant.
  for (const Ref<SceneObject>& row : achievements->Children()) {
    // Progress is in per cent and the slider takes a fraction: 50 gives 0.5, and 100 also shows
    // the "Done" mark.
    const auto share = static_cast<float>(surface.AchievementProgress(row->Name()) / 100);
    row->GetComponentInChildren<Slider>()->SetFraction(share);
    row->FindDescendant("Done")->SetActive(share >= 1);
  }
}

void GamesSurfaceView::FillScores(const GamesSurface& surface) {
  const List<BoardScore> shown = surface.ShownScores();
  // The rows are fixed in the scene. With 10 rows and 3 scores, the first 3 are filled and 7
  // hidden; scores beyond the last row aren't shown.
  for (int i = 0; i < scores->ChildCount(); ++i) {
    const Ref<SceneObject> row = scores->Child(i);
    row->SetActive(shown.HasIndex(i));
    if (!shown.HasIndex(i)) continue;
    const auto write = [row](const char* label, std::string text) {
      row->FindDescendant(label)->GetComponent<Text>()->SetText(std::move(text));
    };
    write("Rank", std::to_string(shown[i].rank));
    write("Player", shown[i].player.name);
    write("Score", std::to_string(shown[i].value));
  }
}

}  // namespace zelmar
