#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Material;

/// Chooses one of two sky boxes, and the light that goes with it, whenever it is enabled.
class SkyboxSettings : public Component {
 public:
  static void Describe(TypeInfo<SkyboxSettings>& type);

  void skyboxOn();

  List<Ref<SceneObject>> DirectionLights;
  List<Ref<Material>> secondSkybox;
  /// 0 or 1; anything else changes nothing.
  int skyBox = 0;

 private:
  void OnEnable() override { skyboxOn(); }
};

}  // namespace zelmar
