/*
 * Remembers the object's path as a queue of points and draws one strip for each piece between
 * breaks. Late frames add points and drop expired ones. `Draw` adds a head at the object's present
 * position without storing it, so the strip reaches the object between kept points.
 */
#include "engine/effects/Trail.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void Trail::Describe(TypeInfo<Trail>& type) {
  type.Base<Ribbon>()
      .Field("time", &Trail::time)
      .Field("minDistance", &Trail::minDistance)
      .Field("emitting", &Trail::emitting)
      .Operation("Clear", &Trail::Clear);
}

void Trail::Clear() { m_Points.clear(); }

Bounds Trail::WorldBounds() const {
  Bounds bounds;
  for (const Point& point : m_Points) bounds.Include(point.position);
  if (IsAttached()) bounds.Include(Owner().Position());
  return Widened(bounds);
}

void Trail::Draw(DrawList& list) {
  std::vector<Knot> knots;
  knots.reserve(m_Points.size() + 1);
  for (const Point& point : m_Points) {
    knots.push_back(KnotAt(point));
    if (!point.ends) continue;
    AddPiece(knots, false, list);
    knots.clear();
  }
  if (!IsAttached()) return;
  // A head on top of the last point would only add a piece of no length.
  if (Owner().Position() != m_Points.back().position) knots.push_back(KnotAt(Head()));
  AddPiece(knots, true, list);
}

void Trail::OnLateFrame() {
  const bool movedOn = IsAttached() && Distance(m_Points.back().position, Owner().Position()) >= minDistance;
  // The second test catches both changes of `emitting`: turned on, it lays the first point of a
  // new piece; turned off, it lays a last one marked as the end.
  if (movedOn || emitting != IsAttached()) {
    m_Points.push_back(Head());
    m_Points.back().ends = !emitting;
  }

  // One expired point stays, for the tail to shrink from.
  const double expiry = Time::PreciseNow() - time;
  while (!m_Points.empty() && m_Points[0].time < expiry &&
         (m_Points[0].ends || (m_Points.size() > 1 && m_Points[1].time < expiry))) {
    m_Points.pop_front();
  }
}

Trail::Point Trail::Head() const {
  const Vec3 position = Owner().Position();
  // Runs on from the last point so that a repeating picture stays put; a new piece starts at 0.
  const float distance =
      IsAttached() ? m_Points.back().distance + Distance(m_Points.back().position, position) : 0;
  return {position, Time::PreciseNow(), distance};
}

Ribbon::Knot Trail::KnotAt(const Point& point) const {
  return {point.position, static_cast<float>(Time::PreciseNow() - point.time) / std::max(time, kTinyLength),
          point.distance};
}

void Trail::AddPiece(std::span<Knot> knots, bool attached, DrawList& list) const {
  if (knots.size() < 2) return;
  Knot& tail = knots[0];
  if (tail.along > 1) {
    // Cuts the tail where its age is exactly `time`. Between 1.5 and 0.5 that is halfway, so the
    // tail glides instead of jumping from point to point.
    const float expired = InverseLerp(tail.along, knots[1].along, 1);
    tail = {Lerp(tail.position, knots[1].position, expired), 1,
            Lerp(tail.distance, knots[1].distance, expired)};
  }
  // Loose ends fade out instead of being cut square.
  tail.opacity = 0;
  if (!attached) knots.back().opacity = 0;
  AddStrip(knots, list);
}

}  // namespace zelmar
