/*
 * Describes the light and environment components to reflection, and finds or creates the
 * environment in use.
 */
#include "engine/render/Lighting.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {

void SunLight::Describe(TypeInfo<SunLight>& type) {
  type.Order(kEngineOrder).Field("color", &SunLight::color).Field("intensity", &SunLight::intensity);
}

void Environment::Describe(TypeInfo<Environment>& type) {
  type.Order(kEngineOrder)
      .Field("ambient", &Environment::ambient)
      .Field("skyBox", &Environment::skyBox)
      .Field("globals", &Environment::globals);
}

Environment& Environment::Current() {
  static Ref<Environment> known;
  // The remembered one serves until it is gone or its owner is inactive in the hierarchy. Only
  // when the search finds none is one spawned.
  if (!known || !known->Owner().IsActiveInHierarchy()) known = FindComponent<Environment>();
  if (!known) known = Spawn("Environment")->AddComponent<Environment>();
  return *known;
}

}  // namespace zelmar
