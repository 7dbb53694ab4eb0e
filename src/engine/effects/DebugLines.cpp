/*
 * Collects coloured segments on one shared component, made on first use, and draws each as a
 * ribbon of two knots. The whole set carries the frame of its latest addition: the first segment
 * added in a new frame clears the old ones, and the readers compare frames because a frame without
 * additions leaves old segments in the list.
 */
#include "engine/effects/DebugLines.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

constexpr char kMaterial[] = "Translucent";
/// Thin enough to follow a probe, thick enough to be seen from the chase camera.
constexpr float kPixels = 2;

}  // namespace

void DebugLines::Describe(TypeInfo<DebugLines>& type) { type.Base<Ribbon>(); }

void DebugLines::Add(Vec3 from, Vec3 to, Color color) {
  DebugLines& lines = Current();
  lines.Renew();
  lines.m_Segments.push_back({from, to, color});
}

int DebugLines::CountThisFrame() {
  const Ref<DebugLines> lines = FindComponent<DebugLines>();
  if (!lines || lines->m_Frame != Time::Frame()) return 0;
  return static_cast<int>(lines->m_Segments.size());
}

DebugLines& DebugLines::Current() {
  if (const Ref<DebugLines> lines = FindComponent<DebugLines>()) return *lines;
  const Ref<DebugLines> lines = Spawn("Debug Lines")->AddComponent<DebugLines>();
  lines->material = Assets::Find<Material>(kMaterial);
  lines->minPixels = kPixels;
  lines->width = 0;
  return *lines;
}

void DebugLines::Renew() {
  if (m_Frame == Time::Frame()) return;
  m_Frame = Time::Frame();
  m_Segments.clear();
}

Bounds DebugLines::WorldBounds() const {
  if (m_Frame != Time::Frame()) return {};
  Bounds bounds;
  for (const Segment& segment : m_Segments) {
    bounds.Include(segment.from);
    bounds.Include(segment.to);
  }
  return Widened(bounds);
}

void DebugLines::Draw(DrawList& list) {
  if (m_Frame != Time::Frame()) return;
  for (const Segment& segment : m_Segments) {
    // The strip is given no colour of its own, so the ribbon's must be set before each AddStrip.
    color = segment.color;
    const float length = Distance(segment.from, segment.to);
    // The two knots run from 0 to 1 along the segment, and from 0 to its length in distance.
    const std::array<Knot, 2> knots{Knot{.position = segment.from, .along = 0},
                                    Knot{.position = segment.to, .along = 1, .distance = length}};
    AddStrip(knots, list);
  }
}

}  // namespace zelmar
