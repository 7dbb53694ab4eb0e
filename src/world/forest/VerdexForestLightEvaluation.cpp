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

Vec3 Levelled(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

}  // namespace

void VerdexForestLightEvaluation::Describe(TypeInfo<VerdexForestLightEvaluation>& type) {
  type.Field("direct", &VerdexForestLightEvaluation::direct)
      .Field("directS", &VerdexForestLightEvaluation::directS)
      .Field("ambient", &VerdexForestLightEvaluation::ambient);
}

void VerdexForestLightEvaluation::OnStart() { StartRoutine(FindSun()); }

void VerdexForestLightEvaluation::OnFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  ShaderParameters& globals = ShaderGlobals();
  globals.SetVector("_CameraRight", camera->Owner().Right());
  globals.SetVector("_CameraUp", camera->Owner().Up());

  const Vec3 right = Levelled(camera->Owner().Right());
  const float along = right.x * sunDir.z - right.z * sunDir.x;
  const auto lightOfHalf = [&](float sunniness) {
    const float sunlight = Clamp(directS.Evaluate(sunniness) + direct.Evaluate(along), 0, kMostSunlight);
    return Environment::Current().ambient * ambient.Evaluate(along) + *VerdexWeather::sunColor * sunlight;
  };
  globals.SetColor("_PalmLightL", lightOfHalf(Dot(right, sunDir)));
  globals.SetColor("_PalmLightR", lightOfHalf(-Dot(right, sunDir)));
}

Routine VerdexForestLightEvaluation::FindSun() {
  co_await Frames(kWaitFrames);
  if (VerdexWeather::sun) sunDir = Levelled(VerdexWeather::sun->Forward());
}

}  // namespace zelmar
