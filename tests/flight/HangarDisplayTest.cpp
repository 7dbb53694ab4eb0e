/*
 * Loads small scenes from inline script and checks the hangar's jet stand, its turntable and the
 * camera that a finger swings round a target. A test calls a component or posts touches, lets
 * frames run so that the scene catches up, and then reads the object tree. A confirmed choice is
 * different: it is read back from the preferences at once, without a frame in between.
 */
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "flight/display/CameraMovement.h"
#include "flight/display/SelectPlayerFighters.h"
#include "framework/prefs/Prefs.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

class HangarDisplay : public EngineTest {
 protected:
  // Each phase gets a frame of its own, so the press, the move and the lift arrive one after
  // another. The lift is at the same point as the move and adds no travel.
  void Drag(Vec2 from, Vec2 to) {
    for (const auto& [phase, at] : {std::pair(TouchPhase::Began, from), std::pair(TouchPhase::Moved, to),
                                    std::pair(TouchPhase::Ended, to)}) {
      platform.Post(TouchEvent{kMouseFinger, phase, at});
      RunFrames();
    }
  }
};

// An empty root gives an empty string, since the index of the last child would be -1.
std::string ShownModel(const SceneObject& root) {
  return root.ChildCount() == 0 ? "" : root.Child(root.ChildCount() - 1)->Name();
}

TEST_F(HangarDisplay, ShowsAJetInItsColourAndChangesOnlyOnAChange) {
  LoadScene(
      R"(return object "Stand" { SelectPlayerFighters { m_PlayerFighterRoot = "Root" }, object "Root" {} })");
  const Ref<SelectPlayerFighters> stand = Find<SelectPlayerFighters>("Stand");
  const SceneObject& root = *FindObject("Stand/Root");

  // The F22 counts as shown already, so asking for it first shows nothing.
  stand->ReselectFighterTypes(0);
  RunFrames();
  EXPECT_EQ(root.ChildCount(), 0);

  // The colour is chosen before the type, so the F35 has to appear in colour 2 straight away.
  stand->ReselectF35Colors(2);
  stand->ReselectFighterTypes(1);
  RunFrames();
  EXPECT_EQ(ShownModel(root), "F35_Dark(Clone)");
  // The repeated type changes nothing, while the F18's colour alone is enough to bring up the F18.
  // A count of 1 shows that the F35 has gone.
  stand->ReselectFighterTypes(1);
  stand->ReselectF18Colors(1);
  RunFrames();
  EXPECT_EQ(root.ChildCount(), 1);
  EXPECT_EQ(ShownModel(root), "F18_Gray(Clone)");
}

TEST_F(HangarDisplay, AConfirmedJetIsStoredWithTheColourOfItsOldNumbering) {
  LoadScene(R"(return object "Stand" { SelectPlayerFighters { m_PlayerFighterRoot = "." } })");
  const Ref<SelectPlayerFighters> stand = Find<SelectPlayerFighters>("Stand");
  stand->ReselectF18Colors(2);
  stand->ConfirmSelected(1);
  EXPECT_EQ(Prefs::GetInt("FighterSelectedType"), 1);
  EXPECT_EQ(Prefs::GetInt("FighterSelectedColor"), 2);
  stand->ConfirmSelected(8);
  EXPECT_EQ(Prefs::GetInt("FighterSelectedType"), 8);
  EXPECT_EQ(Prefs::GetInt("FighterSelectedColor"), 2);
}

TEST_F(HangarDisplay, TheTurntableTurnsTwentyDegreesASecond) {
  LoadScene(R"(return object "Table" { PlayerFighterDisplayRotate {} })");
  RunSeconds(1.5f);
  EXPECT_NEAR(FindObject("Table")->EulerAngles().y, 30, 0.5f);
}

TEST_F(HangarDisplay, ADragAcrossTheScreenSwingsTheCameraHalfWayRoundItsTarget) {
  LoadScene(R"(local ui = require "kit/ui" return {
    ui.screen "Screen" { ui.button "Button" { anchor = "top-left", size = 200 } },
    object "Camera" { tag = "MainCamera", Camera {} },
    object "Target" { position = { 0, 2, 0 } },
    object "Orbit" { position = { 0, 2, -20 }, CameraMovement { cam = ".", target = "Target", distanceToTarget = 12 } },
  })");
  const Ref<SceneObject> orbit = FindObject("Orbit");
  RunFrames(3);
  // Until the first touch the camera stays where the scene put it.
  EXPECT_THAT(orbit->Position(), IsNear({0, 2, -20}));

  // The full width of 1280 is half a turn. The camera goes from z = -20 to the far side of the
  // target and from then on keeps the distance of 12, so it ends at z = 12, looking back along -z.
  Drag({1280, 300}, {0, 300});
  EXPECT_THAT(orbit->Position(), IsNear({0, 2, 12}, 1e-2f));
  EXPECT_THAT(orbit->Forward(), IsNear({0, 0, -1}, 1e-3f));

  // A drag that starts on the interface leaves the camera alone.
  Drag({100, 620}, {1200, 620});
  EXPECT_THAT(orbit->Position(), IsNear({0, 2, 12}, 1e-2f));

  // Only a held finger turns it: half the screen held is a quarter turn, and the way it goes as it lifts
  // does not count.
  for (const auto& [phase, at] :
       {std::pair(TouchPhase::Began, Vec2(1280, 300)), std::pair(TouchPhase::Moved, Vec2(640, 300)),
        std::pair(TouchPhase::Ended, Vec2(0, 300))}) {
    platform.Post(TouchEvent{kMouseFinger, phase, at});
    RunFrames();
  }
  // From z = 12, half the width leads a quarter turn on to x = -12. Had the last 640 of the lift
  // counted too, the camera would be at z = -12.
  EXPECT_THAT(orbit->Position(), IsNear({-12, 2, 0}, 1e-2f));
}

}  // namespace
}  // namespace zelmar
