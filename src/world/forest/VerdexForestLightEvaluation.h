#pragma once

#include "engine/math/Curve.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Lights the two halves of every tree by where the sun stands as the main camera sees it.
class VerdexForestLightEvaluation : public Component {
 public:
  /// The camera that the trees turn to face.
  struct ClsVerdexPlaneCamera {
    static void Describe(TypeInfo<ClsVerdexPlaneCamera>& type);

    Ref<SceneObject> t;
  };

  static void Describe(TypeInfo<VerdexForestLightEvaluation>& type);

  /// Sunlight and ambient light, from -1 facing the sun to 1 with the sun behind.
  Curve direct, ambient;
  /// More sunlight for one half, from -1 on the shaded side to 1 on the sunny one.
  Curve directS;
  /// The last readings: sunlight for both halves, and the extra for the right and the left one.
  float dotF = 0, dotR = 0, dotL = 0;
  /// The main camera, taken at creation or once there is one.
  ClsVerdexPlaneCamera VerdexPlaneCamera;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  Routine FindSun();

  /// Level, and zero until the weather has placed the sun.
  Vec3 sunDir;
};

}  // namespace zelmar
