#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A wandering along a sum of waves, about the point where it began.
struct SwoopMotion {
  /// Lists the settings among the fields of a component that has them.
  template <class T>
  static void DescribeSettings(TypeInfo<T>& type) {
    type.Field("MainSpeed", &SwoopMotion::MainSpeed)
        .Field("RangeValue", &SwoopMotion::RangeValue)
        .Field("RangeMul", &SwoopMotion::RangeMul)
        .Field("AddYSin", &SwoopMotion::AddYSin)
        .Field("AddYSinTimeSpeed", &SwoopMotion::AddYSinTimeSpeed)
        .Field("RotateForwardSpeed", &SwoopMotion::RotateForwardSpeed);
  }

  void RestartAt(Vec3 center);
  /// Takes the object one frame further.
  void Carry(SceneObject& object);

  float MainSpeed = 1;
  // The extent along each axis, and of the whole.
  Vec3 RangeValue{1};
  float RangeMul = 5;
  // The strength and the pace of an extra vertical wave.
  float AddYSin = 1, AddYSinTimeSpeed = 1;
  /// How quickly the nose follows the motion; 0 for not at all.
  float RotateForwardSpeed = 10;

 private:
  float time = 0;
  Vec3 offset, initPos;
  /// The amplitudes of this wandering's waves.
  Vec3 randomVector1, randomVector2;
};

/// An object's own wandering. It moves only when a `FlockHandler` steps it.
class Swoop_FlyMovement : public Component, public SwoopMotion {
 public:
  static void Describe(TypeInfo<Swoop_FlyMovement>& type);

  void zStart();
  void zUpdate() { Carry(Owner()); }
  void Initialize(Vec3 rangeValue);
  void Initialize(Vec3 rangeValue, float moveSpeed, float rotateSpeed);
  void SetStartPositionAndRotation(Vec3 position, Quat rotation);
  void Destroyed() {
    _isAlive = false;
    SetEnabled(false);
  }

  /// Until the object has been destroyed.
  bool _isAlive = true;
};

}  // namespace zelmar
