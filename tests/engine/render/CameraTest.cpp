/*
 * Checks the camera's conversions between world and screen, and the director that moves the main
 * camera to whichever virtual camera is in charge. Both tests load a scene from text; the second
 * also runs frames, since a blend advances with time.
 */
#include "engine/render/cameras/CameraDirector.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
  LoadScene(R"(return object "Eye" {
    tag = "MainCamera", position = { 0, 5, 0 }, rotation = { 0, 90, 0 }, Camera { fieldOfView = 90, nearClip = 1 } })");
  const Ref<Camera> camera = Camera::Main();

  // Looking along +x, the right-hand side is -z; at 10 ahead, 10 units are half the height of 720.
  EXPECT_THAT(camera->WorldToScreen({10, 10, -10}), IsNear({1000, 540, 10}));
  EXPECT_THAT(camera->ScreenToWorld({1000, 540, 10}), IsNear({10, 10, -10}));
  EXPECT_LT(camera->WorldToScreen({-10, 5, 0}).z, 0);
  // This point is level with the eye, at depth 0, where the perspective division has nothing to
  // divide by.
  EXPECT_TRUE(IsFinite(camera->WorldToScreen({0, 8, 0})));
  // The ray starts on the near plane: the point is 15 from the eye, and the first tenth of that,
  // 1.5, lies before depth 1.
  EXPECT_THAT(camera->ScreenRay({1000, 540}).At(13.5f), IsNear({10, 10, -10}));

  camera->orthographic = true;
  camera->orthographicSize = 20;
  EXPECT_THAT(camera->WorldToScreen({500, 15, 0}), IsNear({640, 540, 500}, 0.01f));
  EXPECT_THAT(camera->ScreenRay({0, 0}).direction, IsNear(kRight));

  camera->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, BlendsToTheVirtualCameraActivatedLastAndBack) {
  LoadScene(R"(return {
    object "Eye" { tag = "MainCamera", Camera {}, CameraDirector {} },
    object "Chase" { position = { 0, 0, 10 }, VirtualCamera { blendSeconds = 0 } },
    object "Idle" { position = { 0, 99, 0 }, VirtualCamera { priority = 1 } },
    object "Rig" { object "Death" { active = false, position = { 0, 0, 30 },
                                    VirtualCamera { blendSeconds = 1, fieldOfView = 40 } } },
  })");
  const Ref<SceneObject> eye = FindObject("Eye");
  const Ref<SceneObject> death = FindObject("Rig")->Child(0);
  EXPECT_THAT(eye->Position(), IsNear({0, 0, 10}));

  death->SetActive(true);
  RunSeconds(0.5f);
  // Halfway through the one-second blend: 10 + (30 - 10) / 2 = 20.
  EXPECT_THAT(eye->Position(), IsNear({0, 0, 20}, 0.01f));
  EXPECT_NEAR(Camera::Main()->fieldOfView, 50, 0.01f);
  RunSeconds(0.6f);
  EXPECT_THAT(eye->Position(), IsNear({0, 0, 30}));

  DestroyNow(death);
  RunFrames();
  // Chase blends in 0 seconds, so the way back is a cut.
  EXPECT_THAT(eye->Position(), IsNear({0, 0, 10}));
}

}  // namespace
}  // namespace zelmar
