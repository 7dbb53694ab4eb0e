#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace zelmar {

class SceneObject;
template <class T>
class TypeInfo;

enum class RotateAxis { X, Y, Z };

/// A control surface, or a set of nozzle petals, that swings about one of its own axes.
struct MovingPart {
  static void Describe(TypeInfo<MovingPart>& type);

  /// Eases towards that share of `maxAngle`, by `damping` of the way in a second.
  void Swing(float share, float damping);

  /// Empty on a model that lacks the part.
  List<Ref<SceneObject>> pieces;
  float maxAngle = 15;
  RotateAxis axis = RotateAxis::X;
  bool invert = false;
  float currentAngle = 0;
};

}  // namespace zelmar
