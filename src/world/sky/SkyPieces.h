#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Material;

/// Keeps its object on the camera, so that the sky never comes nearer.
class VerdexMoveSky : public Component {
 public:
  static void Describe(TypeInfo<VerdexMoveSky>& type);

  /// The main camera, unless set.
  Ref<SceneObject> _cameraTransform;

 private:
  void OnLateFrame() override;
};

/// Turns the high clouds to a heading of their own on every load.
class VerdexCirrus : public Component {
 private:
  void OnCreate() override;
};

/// Tells designers which material shows the sun's disc as the moon.
class VerdexSunMoonTexture : public Component {
 public:
  static void Describe(TypeInfo<VerdexSunMoonTexture>& type);

  Ref<Material> moonMaterial;
};

}  // namespace zelmar
