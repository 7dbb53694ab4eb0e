#pragma once

#include "engine/effects/Ribbon.h"

namespace zelmar {

/// A ribbon through given points, the first of which is its head: a beam, or a tracer.
class Line : public Ribbon {
 public:
  static void Describe(TypeInfo<Line>& type);

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

  List<Vec3> points;
  /// Otherwise the points move with the object.
  bool inWorldSpace = false;

 private:
  Vec3 ToWorld(Vec3 point) const;
};

}  // namespace zelmar
