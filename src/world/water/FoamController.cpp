/*
 * Swings one material figure along a sine between two limits, by a timer that adds up frame times.
 */
#include "world/water/FoamController.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void FoamController::Describe(TypeInfo<FoamController>& type) {
  type.Field("oscillationPeriod", &FoamController::oscillationPeriod)
      .Field("minValue", &FoamController::minValue)
      .Field("maxValue", &FoamController::maxValue)
      .Field("mappedValue", &FoamController::mappedValue)
      .Field("oscillationValue", &FoamController::oscillationValue);
}

void FoamController::OnStart() {
  if (const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>())
    material = renderer->ShownMaterial();
}

void FoamController::OnFrame() {
  timer += Time::Delta();
  // A period of 0 cannot be divided by, so the wave rests at 0, halfway between the limits. With a
  // period of 4 it peaks after 1 second.
  oscillationValue = oscillationPeriod == 0 ? 0 : std::sin(timer / oscillationPeriod * 2 * kPi);
  mappedValue = minValue + (maxValue - minValue) * Clamp01((oscillationValue + 1) / 2);
  // Without a renderer at the start there is nothing to write to.
  if (material) material->SetFloat("_FoamDir", mappedValue);
}

}  // namespace zelmar
