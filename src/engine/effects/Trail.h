#pragma once

#include <deque>

#include "engine/effects/Ribbon.h"

namespace zelmar {

/// A ribbon that its object leaves behind in the world. Disabling clears it.
class Trail : public Ribbon {
 public:
  static void Describe(TypeInfo<Trail>& type);

  void Clear();

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

  /// The game seconds for which a piece of the trail lasts.
  float time = 1;
  /// How far the object travels between the points that are kept.
  float minDistance = 2;
  /// Off, the trail breaks, and what there is of it fades away.
  bool emitting = true;

 private:
  struct Point {
    Vec3 position;
    double time = 0;
    float distance = 0;
    /// The last before a break.
    bool ends = false;
  };

  void OnLateFrame() override;
  void OnDisable() override { Clear(); }

  /// Whether the newest point is still joined to the object.
  bool IsAttached() const { return !m_Points.empty() && !m_Points.back().ends; }
  Point Head() const;
  Knot KnotAt(const Point& point) const;
  void AddPiece(std::span<Knot> knots, bool attached, DrawList& list) const;

  /// Oldest first.
  std::deque<Point> m_Points;
};

}  // namespace zelmar
