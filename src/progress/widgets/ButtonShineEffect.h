#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace zelmar {

class UiRect;

/// Sweeps a glint across its button, again and again.
class ButtonShineEffect : public Component {
 public:
  static void Describe(TypeInfo<ButtonShineEffect>& type);

  void StartShine();

  Ref<UiRect> shine;
  // Seconds: of the sweep, and of the wait before it.
  float duration = 1.2f, loopDelay = 1.5f;
  /// Added to the way, so that the glint starts and ends out of sight.
  float shineOffset = 50;
  Curve shineCurve = Curve::EaseInOut(0, 0, 1, 1);
  /// The button's own rectangle, taken when it is made.
  Ref<UiRect> buttonRect;

 private:
  void OnCreate() override;
  void OnStart() override { StartShine(); }
};

}  // namespace zelmar
