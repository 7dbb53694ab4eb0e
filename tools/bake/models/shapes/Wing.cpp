/*
 * Turns the stations of a wing into meshes: `Tessellate` makes the fixed part, `CutSurfaces` the
 * parts that swing. Both build a `Planform`, which measures from 0 at the root to 1 at the tip,
 * and from 0 at the leading edge to 1 at the trailing edge. Both find the hinge line through
 * `HingeShare`, so a surface fits the gap left for it. Cross-sections become rings of points, and
 * neighbouring rings are joined into a skin.
 */
#include "bake/models/shapes/Wing.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zelmar {
namespace {

constexpr std::array kFineChord{0.012f, 0.06f, 0.18f, 0.38f, 0.66f};
constexpr float kThickestShare = 0.35f;
/// Along the span and along the root's chord, in metres; a very large wing gets larger plates.
constexpr glm::vec2 kPlateSize{1.05f, 1.45f};
// Counts along span and chord. A 21 m span would take 20 plates; it gets 12.5 of 1.68 m.
constexpr glm::vec2 kMostPlates{12.5f, 4.2f};
/// Keeps a control surface's one plate a little inside its edges, where its seam shows.
constexpr float kSurfaceRim = 0.004f;

/// The four-digit symmetric airfoil, closed at the trailing edge; 0.5 at its thickest.
float HalfThickness(float share) {
  if (share >= 1) return 0;
  const float x = share;
  return 5 * (0.2969f * std::sqrt(x) + x * (-0.126f + x * (-0.3516f + x * (0.2843f - 0.1036f * x))));
}

/// Measures a wing by shares of its span and chord.
class Planform {
 public:
  // Keeps a reference to the stations, so the wing must outlive it. The first and last station
  // must lie apart, because the distance between them is divided by.
  explicit Planform(const Wing& wing) : m_Stations(wing.stations) {
    m_Shares.push_back(0);
    for (size_t i = 1; i < m_Stations.size(); ++i) {
      m_Shares.push_back(m_Shares.back() + glm::distance(m_Stations[i - 1].at, m_Stations[i].at));
    }
    const float span = m_Shares.back();
    for (float& share : m_Shares) share /= span;
    const glm::vec2 outward = glm::normalize(m_Stations.back().at - m_Stations.front().at);
    // A quarter turn from the line between the ends: a wing along x thickens along y, a fin along
    // y thickens along x. It has no z, so thickness never shifts a point along the chord.
    m_Up = {-outward.y, outward.x, 0};
    m_Plates = glm::min(glm::vec2(span, m_Stations[0].lead - m_Stations[0].trail) / kPlateSize, kMostPlates);
  }

  const std::vector<float>& StationShares() const { return m_Shares; }

  glm::vec3 Point(float span, float chord) const {
    const Wing::Station station = At(span);
    return {station.at, std::lerp(station.lead, station.trail, chord)};
  }

  glm::vec3 HingeEnd(const Wing::Surface& surface, int end) const {
    return Point(end == 0 ? surface.from : surface.to,
                 surface.leading ? surface.chord[end] : 1 - surface.chord[end]);
  }

  /// Where the straight hinge crosses the chord, however the edges bend.
  float HingeShare(const Wing::Surface& surface, float span) const {
    const float along = (span - surface.from) / (surface.to - surface.from);
    const float z = std::lerp(HingeEnd(surface, 0).z, HingeEnd(surface, 1).z, along);
    const Wing::Station station = At(span);
    // With lead 1 and trail -1, a hinge at z -0.5 gives 1.5 / 2 = 0.75.
    return std::clamp((station.lead - z) / (station.lead - station.trail), 0.0f, 1.0f);
  }

  /// The airfoil through the given shares of the chord: back along the top, forward along the bottom.
  Ring Airfoil(float span, std::span<const float> chords) const {
    Ring ring(chords.size() * 2);
    for (size_t i = 0; i < chords.size(); ++i) {
      const glm::vec3 rise = m_Up * (At(span).thickness * HalfThickness(chords[i]));
      const glm::vec2 plate = glm::vec2(span, chords[i]) * m_Plates + glm::vec2(0.2f, 0.6f);
      ring[i] = {Point(span, chords[i]) + rise, plate};
      ring[ring.size() - 1 - i] = {Point(span, chords[i]) - rise, plate};
    }
    return ring;
  }

 private:
  Wing::Station At(float span) const {
    // A share that falls on a station belongs to the segment on its root side: with shares 0, 0.4
    // and 1, span 0.4 gives segment 0 and t = 1.
    size_t i = 0;
    while (i + 2 < m_Shares.size() && span > m_Shares[i + 1]) ++i;
    const float t = (span - m_Shares[i]) / (m_Shares[i + 1] - m_Shares[i]);
    const Wing::Station &a = m_Stations[i], &b = m_Stations[i + 1];
    return {glm::mix(a.at, b.at, t), std::lerp(a.lead, b.lead, t), std::lerp(a.trail, b.trail, t),
            std::lerp(a.thickness, b.thickness, t)};
  }

  const std::vector<Wing::Station>& m_Stations;
  std::vector<float> m_Shares;
  glm::vec3 m_Up{0};
  glm::vec2 m_Plates{0};
};

/// The airfoil between two shares of the chord. Points outside collapse onto its ends.
Ring FineAirfoil(const Planform& planform, float span, float front, float back) {
  std::vector<float> chords{front};
  // Clamping instead of skipping keeps 14 points in the ring, so rings match point for point
  // whatever is cut. With back at 0.5, the share 0.66 becomes 0.5 as well.
  for (const float share : kFineChord) chords.push_back(std::clamp(share, front, back));
  chords.push_back(back);
  return planform.Airfoil(span, chords);
}

/// The airfoil at `span` without the surfaces that cover the strip around `strip`.
Ring FixedAirfoil(const Wing& wing, const Planform& planform, float span, float strip) {
  float front = 0, back = 1;
  for (const Wing::Surface& surface : wing.surfaces) {
    if (strip < surface.from || strip > surface.to) continue;
    (surface.leading ? front : back) = planform.HingeShare(surface, span);
  }
  // `std::clamp` needs front <= back, even where a leading and a trailing surface overlap.
  return FineAirfoil(planform, span, std::min(front, back), back);
}

Mesh Coarse(const Planform& planform, float tolerance) {
  constexpr std::array kChords{0.0f, kThickestShare, 1.0f};
  std::vector<Ring> rings;
  for (const float span : planform.StationShares()) rings.push_back(planform.Airfoil(span, kChords));
  return Solid(Simplify(rings, tolerance));
}

Mesh SurfaceMesh(const Planform& planform, const Wing::Surface& surface) {
  std::set<float> cuts{surface.from, surface.to};
  for (const float span : planform.StationShares()) {
    if (span > surface.from && span < surface.to) cuts.insert(span);
  }
  std::vector<Ring> rings;
  for (const float span : cuts) {
    const float hinge = planform.HingeShare(surface, span);
    const float front = surface.leading ? 0 : hinge, back = surface.leading ? hinge : 1;
    Ring ring = FineAirfoil(planform, span, front, back);
    const float frontZ = planform.Point(span, front).z, backZ = planform.Point(span, back).z;
    for (Vertex& vertex : ring) {
      // The z alone tells the share of the chord, for points above and below alike. The floor
      // avoids dividing by a chord of zero.
      const glm::vec2 share{(span - surface.from) / (surface.to - surface.from),
                            (frontZ - vertex.position.z) / std::max(frontZ - backZ, 1e-4f)};
      // Maps 0..1 to -0.004..1.004, so the seams at 0 and 1 fall just inside the edges.
      vertex.plate = share * (1 + 2 * kSurfaceRim) - kSurfaceRim;
    }
    rings.push_back(std::move(ring));
  }
  return Solid(rings);
}

}  // namespace

Mesh Tessellate(const Wing& wing, Detail detail) {
  const Planform planform(wing);
  if (!detail.IsFull()) return Coarse(planform, detail.tolerance);

  // A surface from 0.5 to 0.9 on a wing of two stations gives the cuts 0, 0.5, 0.9 and 1, and so
  // three strips.
  std::set<float> cuts(planform.StationShares().begin(), planform.StationShares().end());
  for (const Wing::Surface& surface : wing.surfaces) cuts.insert({surface.from, surface.to});

  Mesh mesh;
  // Empty at first and so unlike any root: that is how the first strip gets its `CapStart`. It
  // also means that `CapEnd` is handed an empty ring once.
  Ring previous;
  for (auto inner = cuts.begin(), outer = std::next(inner); outer != cuts.end(); ++inner, ++outer) {
    // A cut borders two strips, so its own position cannot tell which surfaces apply; the middle
    // of the strip can.
    const float strip = (*inner + *outer) / 2;
    const Ring root = FixedAirfoil(wing, planform, *inner, strip);
    const Ring tip = FixedAirfoil(wing, planform, *outer, strip);
    // Where a cut-out begins or ends, both strips are closed.
    if (!std::ranges::equal(previous, root, {}, &Vertex::position, &Vertex::position)) {
      CapEnd(mesh, previous);
      CapStart(mesh, root);
    }
    Stitch(mesh, root, tip);
    previous = tip;
  }
  CapEnd(mesh, previous);
  FaceOutward(mesh);
  return mesh;
}

// Hinge points lie midway through the thickness, because `HingeEnd` adds no rise.
std::vector<CutSurface> CutSurfaces(const Wing& wing) {
  const Planform planform(wing);
  std::vector<CutSurface> cut;
  for (const Wing::Surface& surface : wing.surfaces) {
    cut.push_back({surface.name, SurfaceMesh(planform, surface), planform.HingeEnd(surface, 0),
                   planform.HingeEnd(surface, 1)});
  }
  return cut;
}

}  // namespace zelmar
