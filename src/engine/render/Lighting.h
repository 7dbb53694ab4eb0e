#pragma once

#include "engine/render/resources/Material.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Parallel light along its object's +z. Shaders get the first running one as "_SunDir" and "_SunLight".
class SunLight : public Component {
 public:
  static void Describe(TypeInfo<SunLight>& type);

  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 1;
};

/// A scene's ambient light and sky box.
class Environment : public Component {
 public:
  static constexpr Color kUsualAmbient{0.46f, 0.5f, 0.58f, 1};
  static void Describe(TypeInfo<Environment>& type);
  /// The scene's own, which is added if it has none.
  static Environment& Current();

  /// Shaders get it as "_AmbientLight".
  Color ambient = kUsualAmbient;
  /// Drawn on a sphere around the camera, behind everything.
  Ref<Material> skyBox;
  /// Published as global shader parameters on enabling: the fog and the sky's colours, for instance.
  ShaderParameters globals;

 private:
  void OnEnable() override { ShaderGlobals().SetAll(globals); }
};

}  // namespace zelmar
