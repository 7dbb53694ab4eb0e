#pragma once

#include "flight/animation/ControlSurfaces.h"

namespace zelmar {

/// The usual layout, with nozzles that open under throttle. It serves every jet without a class of its own.
class F18AnimationSystem : public ControlSurfaces {
 public:
  static void Describe(TypeInfo<F18AnimationSystem>& type);

  MovingPart leftExhaustArray, rightExhaustArray;

 protected:
  void SwingExhausts();

 private:
  void WingAnimationControl() override;
};

/// Its elevators are canards, which roll the jet by moving the other way.
class J20AnimationSystem : public F18AnimationSystem {
 private:
  void WingAnimationControl() override;
};

/// Flat nozzles that steer the thrust, and the flames with it.
class F22AnimationSystem : public ControlSurfaces {
 public:
  static void Describe(TypeInfo<F22AnimationSystem>& type);

  MovingPart leftEngineUpExhaust, rightEngineUpExhaust;
  MovingPart leftEngineDownExhaust, rightEngineDownExhaust;
  MovingPart leftTailFlameRoot{.maxAngle = 7.5f}, rightTailFlameRoot{.maxAngle = 7.5f};

 private:
  void WingAnimationControl() override;
};

/// One engine, and flaps that do the ailerons' work too.
class F35AnimationSystem : public ControlSurfaces {
 public:
  static void Describe(TypeInfo<F35AnimationSystem>& type);

  MovingPart exhaustArray;

 private:
  void WingAnimationControl() override;
};

}  // namespace zelmar
