#pragma once

#include "engine/math/Curve.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Lights the two halves of every tree by where the sun stands as the main camera sees it.
class VerdexForestLightEvaluation : public Component {
 public:
  static void Describe(TypeInfo<VerdexForestLightEvaluation>& type);

  /// Sunlight and ambient light, from -1 facing the sun to 1 with the sun behind.
  Curve direct, ambient;
  /// More sunlight for one half, from -1 on the shaded side to 1 on the sunny one.
  Curve directS;

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine FindSun();

  /// Level, and zero until the weather has placed the sun.
  Vec3 sunDir;
};

}  // namespace zelmar
