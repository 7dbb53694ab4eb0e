#include "world/sky/SkyboxSettings.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/Lighting.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void SkyboxSettings::Describe(TypeInfo<SkyboxSettings>& type) {
  type.Field("DirectionLights", &SkyboxSettings::DirectionLights)
      .Field("secondSkybox", &SkyboxSettings::secondSkybox)
      .Field("skyBox", &SkyboxSettings::skyBox)
      .Operation("skyboxOn", &SkyboxSettings::skyboxOn);
}

void SkyboxSettings::skyboxOn() {
  if (skyBox != 0 && skyBox != 1) return;
  Environment::Current().skyBox = secondSkybox[skyBox];
  DirectionLights[skyBox]->SetActive(true);
  DirectionLights[1 - skyBox]->SetActive(false);
}

}  // namespace zelmar
