/*
 * Flies the jet and checks its camera: the views behind the button, the jet's place in the
 * picture, the slide under throttle and brake, the shakes, and the sequences that data starts by
 * name. Most tests take off with chosen settings, hold or tap keys, let time run and then compare
 * the camera or its rig with other objects. One shake test uses a bare scene without a jet.
 */
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "flight/camera/CameraShakerManager.h"
#include "flight/camera/FighterCameraSystem.h"
#include "framework/prefs/Prefs.h"
#include "support/JetTest.h"

namespace zelmar {
namespace {

using JetCamera = JetTest;

TEST_F(JetCamera, TheButtonGoesRoundTheViews) {
  TakeOff();
  const FighterCameraSystem& camera = Get<FighterCameraSystem>();
  for (const Ref<SceneObject>& place :
       {camera.CmMultiMissilePoint, camera.cockpitPoint, camera.camera_Parent}) {
    Tap(Key::C);
    RunSeconds(1);
    EXPECT_THAT(Camera::Main()->Owner().Position(), IsNear(place->Position(), 0.05f));
    // Both sides are compared, so the interior has to be there in the cockpit view and absent from
    // the other two.
    EXPECT_EQ(bool(FindObject("Interior")), place == camera.cockpitPoint);
  }
}

TEST_F(JetCamera, TheJetKeepsItsPlaceInThePictureThroughATurn) {
  TakeOff("FighterCameraSystem { openShakeEffect = false }");
  Hold(Key::RightArrow);
  Hold(Key::UpArrow);
  // Every later frame is compared with this first place and not with the frame before, so a slow
  // drift fails as well as a jump.
  const Vec3 home = Camera::Main()->WorldToViewport(jet->Position());
  EXPECT_NEAR(home.x, 0.5f, 0.01f);
  EXPECT_NEAR(home.y, 0.3f, 0.05f);
  for (int frame = 0; frame < 300; ++frame) {
    // One frame of 40 ms is followed by two of about 11 ms. The 300 frames make about 6.2 seconds
    // of turning, in which uneven frame times must not show in the picture.
    platform.SetFrameSeconds(frame % 3 == 0 ? 1.0 / 25 : 1.0 / 90);
    RunFrames();
    ASSERT_THAT(Camera::Main()->WorldToViewport(jet->Position()), IsNear(home, 0.005f));
  }
}

TEST_F(JetCamera, ItFallsBackUnderThrottleAndClosesInUnderTheBrake) {
  TakeOff("FighterCameraSystem { localZOffsetWhenAccelerate = 6.5, localZOffsetWhenDecelerate = 3.5 }");
  const SceneObject& slide = *Get<FighterCameraSystem>().camera_Parent;
  const float rest = slide.LocalPosition().z;
  Hold(Key::W);
  RunSeconds(4);
  EXPECT_NEAR(slide.LocalPosition().z, rest - 6.5f, 0.01f);
  // W is still down here, so the brake has to win over the throttle. Its offset counts from the
  // rest position, not from where the throttle left the slide.
  Hold(Key::S);
  RunSeconds(4);
  EXPECT_NEAR(slide.LocalPosition().z, rest + 3.5f, 0.01f);

  Get<FighterCameraSystem>().CameraAfterCheckPoint();
  RunFrames(5);
  EXPECT_TRUE(IsFinite(Camera::Main()->Owner().Position()));
}

TEST_F(JetCamera, ShakesFadeInHalfTheirTimeAndWithoutOneAtOnce) {
  TakeOff();
  const Ref<CameraShakeInstance> fading = CameraShakerManager::GetInstance()->ShakeOnce(10, 5, 0, 2);
  const Ref<CameraShakeInstance> instant = CameraShakerManager::GetInstance()->ShakeOnce(10, 5, 0, 0);
  RunFrames(30);
  // A fade time of 2 is used up in one second: 30 frames leave it at half, and after 62 the shake
  // is inactive. The shake without a fade time has to give 0 and not the result of a division by
  // zero.
  EXPECT_NEAR(fading->NormalizedFadeTime(), 0.5f, 1e-3f);
  EXPECT_EQ(instant->NormalizedFadeTime(), 0);
  EXPECT_TRUE(IsFinite(Camera::Main()->Owner().Position()));
  RunFrames(32);
  EXPECT_EQ(fading->CurrentState(), CameraShakeInstanceState::Inactive);
}

TEST_F(JetCamera, WithTheSettingOffAShakeMovesItAboutItsRestButDoesNotTurnIt) {
  Prefs::SetInt("CameraShake", 0);
  LoadScene(R"(return object "Cameras" {
    CameraManager { _camera_Parent2 = "Shake", _vcMainCamera = "Shake" },
    CameraShakerManager { beShakeTransformDataArray = { {} } },
    object "Shake" { position = { 0, 50, 0 }, VirtualCamera {} },
  })");
  CameraShakerManager::GetInstance()->StartShake(10, 5, 0);
  RunFrames(7);
  const SceneObject& shaken = *FindObject("Shake");
  // The lower bound proves that the shake is running; without it, the unchanged direction below
  // would prove nothing.
  EXPECT_THAT(Distance(shaken.Position(), {0, 50, 0}), testing::AllOf(testing::Gt(0), testing::Lt(2)));
  EXPECT_EQ(shaken.Forward(), kForward);
}

// Designers call both sequences from data, where no launch can be handed over. The flight to the missile
// holds the rig only while it moves: the view point takes it back in the next physics step.
TEST_F(JetCamera, DataCanShowALaunchFromAnotherViewOrFlyTheRigToAMissile) {
  TakeOff("", R"(object "Missile" { position = { 0, 1600, 300 } })");
  FighterCameraSystem& camera = Get<FighterCameraSystem>();
  const Type& type = TypeOf<FighterCameraSystem>();
  const std::vector<Value> views{1, 0.5f, 0.2f, 0.6f, 2};
  type.FindOperation("ShiftCameraView", 5)->Invoke(camera, views);
  // The checks fall 0.1, 0.3, 0.9 and 1.4 seconds after the call. The change to view 2 lies
  // between the last two, as 0.2 + 0.5 + 0.6 makes 1.3.
  for (const auto& [seconds, view] :
       {std::pair(0.1f, 0), std::pair(0.2f, 1), std::pair(0.6f, 1), std::pair(0.5f, 2)}) {
    RunSeconds(seconds);
    EXPECT_EQ(camera.m_CurrentPointIndex, view) << seconds;
  }

  camera.mainBodyPointCamera();
  RunFrames();
  const std::vector<Value> flight{FindObject("Missile"), 0, 0.4f, 0.4f};
  type.FindOperation("zShiftCameraViewSequence", 4)->Invoke(camera, flight);
  RunSeconds(0.4f);
  EXPECT_THAT(camera.cameraRig->Position(), IsNear({0, 1600, 300}, 2));
}

}  // namespace
}  // namespace zelmar
