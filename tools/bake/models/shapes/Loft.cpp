/*
 * Builds a body from cross-sections by sampling it along z. SampleDepths picks the depths,
 * SectionAt interpolates a section at each, and RingOf bends it into a ring of points. The rings
 * are then simplified to the tolerance. An open body is only stitched together, while a closed one
 * gets its ducts and becomes a solid.
 */
#include "bake/models/shapes/Loft.h"

#include <algorithm>
#include <cmath>

namespace zelmar {
namespace {

using Section = Loft::Section;

constexpr int kSamplesPerSpan = 6;
constexpr float kPlatesPerQuarter = 1.5f;
constexpr float kPlatesPerGirth = 1.6f;
constexpr float kLipScale = 0.9f;
constexpr float kThroatScale = 0.8f;

/// A cubic through the sections that never overshoots them, so that straight runs stay straight.
template <typename Value>
Value Flow(const std::vector<Section>& sections, size_t span, float t, Value Section::*member) {
  // Positive, since z falls from front to back. Two sections at the same z would divide by zero in
  // the slope.
  const auto length = [&](size_t i) { return sections[i].z - sections[i + 1].z; };
  const auto slope = [&](size_t i) { return (sections[i + 1].*member - sections[i].*member) / length(i); };
  const auto tangent = [&](size_t i) -> Value {
    const Value before = slope(i - 1), after = slope(i);
    // The harmonic mean of the two slopes, or 0 where they point opposite ways, so a peak stays at
    // its section. Slopes of 1 and 3 give 1.5. The tiny term avoids 0 / 0 on flat runs.
    return 2.0f * glm::max(before * after, Value(0)) * glm::sign(before) /
           (glm::abs(before) + glm::abs(after) + 1e-9f);
  };
  const bool first = span == 0, last = span + 2 == sections.size();
  // The outermost sections have no neighbour beyond them, so `tangent` must not be asked there.
  // Starting from the plain slope keeps a body of just two sections straight, as the two
  // corrections below then change nothing.
  Value leaving = first ? slope(span) : tangent(span);
  Value arriving = last ? slope(span) : tangent(span + 1);
  if (first) leaving = 1.5f * slope(span) - 0.5f * arriving;
  if (last) arriving = 1.5f * slope(span) - 0.5f * leaving;

  const float u = 1 - t;
  // The second term vanishes at t = 0 and t = 1, so the curve passes exactly through the sections.
  return glm::mix(sections[span].*member, sections[span + 1].*member, t * t * (3 - 2 * t)) +
         (leaving * u - arriving * t) * (t * u * length(span));
}

Section SectionAt(const std::vector<Section>& sections, float z) {
  size_t span = 0;
  while (span + 2 < sections.size() && z < sections[span + 1].z) ++span;
  // 0 at the front of the span and 1 at its back: z = 3.5 between sections at 4 and 2 gives 0.25.
  const float t = (sections[span].z - z) / (sections[span].z - sections[span + 1].z);
  const auto flow = [&](auto member) { return Flow(sections, span, t, member); };
  // In the order of the fields of Section, which must change together with this list.
  return {z,
          flow(&Section::halfWidth),
          flow(&Section::bottom),
          flow(&Section::middle),
          flow(&Section::top),
          flow(&Section::x),
          flow(&Section::upper),
          flow(&Section::lower),
          flow(&Section::rake),
          flow(&Section::lean)};
}

glm::vec2 ContourPoint(Loft::Contour contour, float t) {
  // With kRound, t = 0.5 gives about 0.707 in both directions, a point on the unit circle.
  const float u = 1 - t;
  return glm::vec2(0, u * u * u) + glm::vec2(contour.x, contour.y) * (3 * u * u * t) +
         glm::vec2(contour.z, contour.w) * (3 * u * t * t) + glm::vec2(t * t * t, 0);
}

/// Places around a section in quarters, from -2 (the keel) over 0 (the spine) and down the right side.
std::vector<float> PlacesAround(const Loft& loft, Detail detail) {
  if (detail.level > 1) return {-1.5f, -1, -0.4f, 0.4f, 1, 1.5f};
  const int segments = detail.IsFull() ? loft.segments : std::min(loft.segments, 2);
  std::vector<float> places;
  // Stops short of 2, which is the keel again, like -2. Five segments give 20 places from -2 to
  // 1.8.
  for (int i = -2 * segments; i < 2 * segments; ++i) places.push_back(static_cast<float>(i) / segments);
  return places;
}

Ring RingOf(const Section& section, std::span<const float> places, float inflate, float plateLength) {
  Ring ring;
  for (const float place : places) {
    const float down = std::abs(place);
    const bool upper = down <= 1;
    // Both halves are measured from the centre line to the side, so the lower one runs backward.
    // They meet at the side, where the height offset is 0.
    const glm::vec2 unit = upper ? ContourPoint(section.upper, down) : ContourPoint(section.lower, 2 - down);
    const float height =
        upper ? section.top + inflate - section.middle : section.bottom - inflate - section.middle;
    // Negative places go to the left. The height is already negative in the lower half.
    const glm::vec2 offset = unit * glm::vec2(std::copysign(section.halfWidth + inflate, place), height);
    ring.push_back({{section.x + offset.x + section.lean * offset.y, section.middle + offset.y,
                     section.z + glm::dot(section.rake, offset)},
                    {section.z / plateLength, down * kPlatesPerQuarter + 0.5f}});
  }
  return ring;
}

std::vector<float> SampleDepths(const Loft& loft) {
  const glm::vec2 stretch = loft.slice.value_or(glm::vec2(loft.sections.front().z, loft.sections.back().z));
  std::vector<float> depths{stretch.x};
  for (size_t span = 0; span + 1 < loft.sections.size(); ++span) {
    for (int i = 0; i < kSamplesPerSpan; ++i) {
      const float z = std::lerp(loft.sections[span].z, loft.sections[span + 1].z, float(i) / kSamplesPerSpan);
      // Strictly inside, because both ends of the stretch are added on their own and would
      // otherwise appear twice.
      if (z < stretch.x && z > stretch.y) depths.push_back(z);
    }
  }
  depths.push_back(stretch.y);
  return depths;
}

Ring Shrunk(Ring ring, float scale, float forward, float shade) {
  Bounds bounds;
  for (const Vertex& vertex : ring) bounds.Add(vertex.position);
  for (Vertex& vertex : ring) {
    vertex.position = glm::mix(bounds.Centre(), vertex.position, scale) + glm::vec3(0, 0, forward);
    vertex.color = glm::vec3(shade);
  }
  return ring;
}

/// The rings of an opening, from its rim inward.
std::vector<Ring> Duct(const Ring& rim, float forward, Detail detail) {
  if (forward == 0) return {};
  // From afar a dark end face passes for the opening.
  if (!detail.IsFull()) return {Shrunk(rim, 1, 0, 0.05f)};
  // The first two rings share one place, so the colour steps at the lip instead of fading over the
  // depth.
  return {Shrunk(rim, kLipScale, 0, 1), Shrunk(rim, kLipScale, 0, 0.3f),
          Shrunk(rim, kThroatScale, forward, 0.03f)};
}

}  // namespace

Mesh Tessellate(const Loft& loft, Detail detail) {
  // Starts above zero because the plate length derived from it is a divisor.
  float girth = 1e-3f;
  for (const Section& section : loft.sections) girth = std::max(girth, section.top - section.bottom);

  const std::vector<float> places = PlacesAround(loft, detail);
  std::vector<Ring> rings;
  for (const float z : SampleDepths(loft)) {
    rings.push_back(RingOf(SectionAt(loft.sections, z), places, loft.inflate, girth / kPlatesPerGirth));
  }
  rings = Simplify(rings, detail.tolerance);

  if (loft.open) {
    Mesh mesh;
    for (size_t i = 1; i < rings.size(); ++i) Stitch(mesh, rings[i - 1], rings[i]);
    FaceOutward(mesh);
    return mesh;
  }
  // Each ring goes in front of the last, so the innermost one ends up first. The intake runs
  // toward the back, hence the minus; the exhaust runs forward into the body.
  for (const Ring& ring : Duct(rings.front(), -loft.intake, detail)) rings.insert(rings.begin(), ring);
  for (const Ring& ring : Duct(rings.back(), loft.exhaust, detail)) rings.push_back(ring);
  return Solid(rings);
}

}  // namespace zelmar
