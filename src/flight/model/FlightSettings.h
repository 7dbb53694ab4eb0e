#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace zelmar {

template <class T>
class TypeInfo;

/// In km/h.
struct Speed_Settings {
  static void Describe(TypeInfo<Speed_Settings>& type);

  float speedMax = 2850;
  float speedCruising = 600;
  float speedMin = 150;
};

struct Accelerate_Settings {
  static void Describe(TypeInfo<Accelerate_Settings>& type);

  float acceleR = 2.4f;
  float deceleR = 9.5f;
  /// Seconds of throttle before the afterburner lights.
  float thrustMinWait = 3;
  float powerAfterBurnerR = 1.5f;
};

struct RotateSettings {
  static void Describe(TypeInfo<RotateSettings>& type);

  /// How fast the pitch (x) and roll (z) rates follow the input.
  Vec3 addRotR{8.5f, 8, 6.5f};
  /// The nose goes down more slowly than up.
  float pitchUpToDownR = 0.8f;
};

/// A smooth curve through keys of time and value. Past the last key the last value holds.
struct AnimCurve {
  explicit AnimCurve(std::vector<Curve::Key> keys) : curve(std::move(keys)) {}

  float Evaluate(float t) const { return curve.Evaluate(t); }

  Curve curve;
};

/// Three curves through vectors that lie a tenth apart.
class AnimCurveForVector3 {
 public:
  explicit AnimCurveForVector3(const std::vector<Vec3>& vectors);

  Vec3 GetVector3(float t) const { return {x_Curve.Evaluate(t), y_Curve.Evaluate(t), z_Curve.Evaluate(t)}; }

 private:
  Curve x_Curve, y_Curve, z_Curve;
};

/// How fast any jet turns at each speed. The rates are degrees a second of pitch, yaw and roll.
struct RotGraph_Setting {
  RotGraph_Setting();

  /// From km/h to the argument of the other two.
  AnimCurve speedArgumentCurve;
  /// At full input.
  AnimCurveForVector3 speedRotCurve;
  /// Caused by gravity when the wings are not level.
  AnimCurveForVector3 rotGravRCurve;
};

}  // namespace zelmar
