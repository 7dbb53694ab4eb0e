/*
 * Gives the tree shaders the camera's axes and one light colour for each half of a tree, every
 * frame that a camera is known. The sun's level direction is read once, a few frames after the
 * start, and each frame compares it with the camera's level right. Curves turn the results into
 * ambient light, sunlight for both halves and an extra for each.
 */
#include "world/forest/VerdexForestLightEvaluation.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/Lighting.h"
#include "engine/render/cameras/Camera.h"
#include "engine/routines/Frames.h"
#include "engine/scene/SceneObject.h"
#include "world/sky/VerdexWeather.h"

namespace zelmar {
namespace {

constexpr int kWaitFrames = 3;
constexpr float kMostSunlight = 1.2f;

// Without its height, so that pitching the camera does not change the light.
Vec3 Levelled(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

}  // namespace

void VerdexForestLightEvaluation::ClsVerdexPlaneCamera::Describe(TypeInfo<ClsVerdexPlaneCamera>& type) {
  type.Field("t", &ClsVerdexPlaneCamera::t);
}

void VerdexForestLightEvaluation::Describe(TypeInfo<VerdexForestLightEvaluation>& type) {
  using Self = VerdexForestLightEvaluation;
  type.Field("direct", &Self::direct)
      .Field("directS", &Self::directS)
      .Field("ambient", &Self::ambient)
      .Field("dotF", &Self::dotF)
      .Field("dotR", &Self::dotR)
      .Field("dotL", &Self::dotL)
      .Field("VerdexPlaneCamera", &Self::VerdexPlaneCamera);
}

void VerdexForestLightEvaluation::OnCreate() {
  if (const Ref<Camera> camera = Camera::Main()) VerdexPlaneCamera.t = camera->Owner();
}

void VerdexForestLightEvaluation::OnStart() { StartRoutine(FindSun()); }

void VerdexForestLightEvaluation::OnFrame() {
  // A scene may make its camera after the trees' lighting.
  if (!VerdexPlaneCamera.t) OnCreate();
  const Ref<SceneObject> camera = VerdexPlaneCamera.t;
  if (!camera) return;
  ShaderParameters& globals = ShaderGlobals();
  globals.SetVector("_CameraRight", camera->Right());
  globals.SetVector("_CameraUp", camera->Up());

  const Vec3 right = Levelled(camera->Right());
  // The sine of the angle between the two. With right at (1, 0, 0) and light travelling along (0,
  // 0, 1), away from the viewer, it is 1: the sun is behind.
  const float along = right.x * sunDir.z - right.z * sunDir.x;
  const Color shade = Environment::Current().ambient * ambient.Evaluate(along);
  dotF = direct.Evaluate(along);
  dotR = directS.Evaluate(Dot(right, sunDir));
  dotL = directS.Evaluate(-Dot(right, sunDir));
  // Light that travels to the camera's right comes from the left, so a positive dot product
  // brightens the left half. The clamp holds a sum of 1.5 to 1.2 and leaves the ambient part
  // alone.
  globals.SetColor("_PalmLightL", shade + *VerdexWeather::sunColor * Clamp(dotR + dotF, 0, kMostSunlight));
  globals.SetColor("_PalmLightR", shade + *VerdexWeather::sunColor * Clamp(dotL + dotF, 0, kMostSunlight));
}

Routine VerdexForestLightEvaluation::FindSun() {
  co_await Frames(kWaitFrames);
  // With no sun by now the direction stays zero, and both halves keep getting the same light.
  if (VerdexWeather::sun) sunDir = Levelled(VerdexWeather::sun->Forward());
}

}  // namespace zelmar
