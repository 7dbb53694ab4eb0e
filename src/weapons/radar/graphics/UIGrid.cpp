/*
 * Builds the grid's mesh in steps: TracePoints lays one path through the unit square and scales it
 * to the rectangle, FillMesh turns each pair of points into a quad and caps both ends, and Join
 * fits neighbouring quads together before they enter the mesh. The path and the quads stay in
 * members until the next fill.
 */
#include "weapons/radar/graphics/UIGrid.h"

#include <cmath>

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/UiRect.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kMostVertices = 64000;
constexpr float kShortest = 0.00001f;

// The path repeats a point where one row or column hands over to the next. Such a pair has no
// direction, and the zero vector avoids a division that would give NaN.
Vec2 UnitOf(Vec2 v) {
  const float length = Length(v);
  return length > kShortest ? v / length : Vec2(0);
}

}  // namespace

void UIGrid::Describe(TypeInfo<UIGrid>& type) {
  type.Base<LineGraphic>().Field("columns", &UIGrid::columns).Field("rows", &UIGrid::rows);
}

// The whole grid is one line: along the rows, back and forth, then up and down the columns.
void UIGrid::TracePoints() {
  // Three points for each row and column, plus the top and right edges: 10 rows and 10 columns
  // give 3 * 20 + 3 = 63. The add calls below must match this exactly, as they write by index
  // without a bounds check.
  const int count = 3 * (rows + columns) + (rows % 2 != 0 ? 2 : 3);
  if (count != m_PointsToDraw_ArraySize_Previous) {
    m_PointsToDraw.assign(count, Vec2(0));
    m_PointsToDraw_ArraySize_Previous = count;
  }
  int next = 0;
  const auto add = [&](float x, float y) { m_PointsToDraw[next++] = {x, y}; };
  for (int row = 0; row < rows; ++row) {
    const float a = row % 2 != 0 ? 1 : 0;
    add(a, static_cast<float>(row) / rows);
    add(1 - a, static_cast<float>(row) / rows);
    add(1 - a, static_cast<float>(row + 1) / rows);
  }
  // An even number of rows ends at the top left, so the line crosses to the right first; an odd
  // number ends there already. The next point then draws the top edge.
  if (rows % 2 == 0) add(1, 1);
  add(0, 1);
  for (int column = 0; column < columns; ++column) {
    const float b = column % 2 != 0 ? 1 : 0;
    add(static_cast<float>(column) / columns, b);
    add(static_cast<float>(column) / columns, 1 - b);
    add(static_cast<float>(column + 1) / columns, 1 - b);
  }
  // After an odd number of columns the line stands at the top right, after an even number at the
  // bottom right; the right edge is drawn from there.
  if (columns % 2 != 0) {
    add(1, 0);
  } else {
    add(1, 1);
  }

  const Rect area = GetRect().Area();
  for (Vec2& point : m_PointsToDraw) point = area.min + area.Size() * point;
}

void UIGrid::FillMesh(UiMesh& mesh) {
  if (rows < 0 || columns < 0) return;
  TracePoints();

  mesh.Clear();
  m_Segments.clear();
  // Even a grid of 0 by 0 has three points, so this cannot wrap round.
  const std::size_t pairs = m_PointsToDraw.size() - 1;
  for (std::size_t i = 0; i < pairs; ++i) {
    const Vec2 start = m_PointsToDraw[i], end = m_PointsToDraw[i + 1];
    if (i == 0) m_Segments.push_back(CreateLineCap(start, end, LineCap_SegmentType::Start));
    m_Segments.push_back(CreateLineSegment(start, end, Line_SegmentType::Middle));
    if (i + 1 == pairs) m_Segments.push_back(CreateLineCap(start, end, LineCap_SegmentType::End));
  }
  for (std::size_t i = 0; i < m_Segments.size(); ++i) {
    // Join moves corners of both quads, so it must run before quad i is added; that quad's start
    // was settled one turn earlier.
    if (i + 1 < m_Segments.size()) Join(m_Segments[i], m_Segments[i + 1], mesh);
    const Segment& segment = m_Segments[i];
    m_Segment_4UIVertices = {segment.UIVertex0, segment.UIVertex1, segment.UIVertex2, segment.UIVertex3};
    mesh.AddQuad(m_Segment_4UIVertices);
  }

  if (mesh.VertexCount() > kMostVertices) {
    LogError("Max Verticies size is {}, current mesh vertcies count is [{}] - Cannot Draw", kMostVertices,
             mesh.VertexCount());
    mesh.Clear();
  }
}

UIGrid::Segment UIGrid::CreateLineSegment(Vec2 start, Vec2 end, Line_SegmentType type) {
  const Vec2 along = UnitOf(end - start);
  const Vec2 offset = Vec2(-along.y, along.x) * (Thickness() / 2);
  const std::array<Vec2, 4>& uvs = type == Line_SegmentType::Start    ? m_StartUVs
                                   : type == Line_SegmentType::Middle ? m_MiddleUVs
                                                                      : m_EndUVs;
  const Color color = GetColor();
  m_Segment = {{start - offset, color, uvs[0]},
               {start + offset, color, uvs[1]},
               {end + offset, color, uvs[2]},
               {end - offset, color, uvs[3]}};
  return m_Segment;
}

// A cap carries the line on by half its thickness, so that its ends are square.
UIGrid::Segment UIGrid::CreateLineCap(Vec2 start, Vec2 end, LineCap_SegmentType type) {
  const Vec2 reach = UnitOf(end - start) * (Thickness() / 2);
  if (type == LineCap_SegmentType::Start)
    return CreateLineSegment(start - reach, start, Line_SegmentType::Start);
  return CreateLineSegment(end, end + reach, Line_SegmentType::End);
}

// A corner is mitred when both sides are long enough and it is not too sharp; otherwise it is bevelled, or
// for a very sharp turn left as the two ends overlap, with a quad across the gap.
void UIGrid::Join(Segment& current, Segment& next, UiMesh& mesh) {
  const Vec2 back = current.UIVertex1.position - current.UIVertex2.position;
  const Vec2 ahead = next.UIVertex2.position - next.UIVertex1.position;
  const Vec2 backUnit = UnitOf(back), aheadUnit = UnitOf(ahead);
  // The angle between the two sides of the corner: 180 degrees for a straight run, 90 for a grid
  // corner, 0 for a turn straight back. Clamping stops rounding errors from taking acos out of its
  // range.
  const float angle = std::acos(std::clamp(Dot(backUnit, aheadUnit), -1.0f, 1.0f));
  const float sign = backUnit.x * aheadUnit.y - backUnit.y * aheadUnit.x >= 0 ? 1.0f : -1.0f;

  // Thickness 2 at a right angle gives 2 / (2 * 1) = 1. For a line going right to (10, 0) and then
  // up, (10, 1) becomes (9, 1) and (10, -1) becomes (11, -1). In a right turn the sign flips, and
  // the point named inner lies outside.
  const float miter = Thickness() / (2 * std::tan(angle / 2));
  const Vec2 inner = current.UIVertex2.position - backUnit * miter * sign;
  const Vec2 outer = current.UIVertex3.position + backUnit * miter * sign;
  const bool roomy = miter < Length(back) / 2 && miter < Length(ahead) / 2;

  if (roomy && angle > MIN_MITER_JOIN) {
    current.UIVertex2.position = inner;
    current.UIVertex3.position = outer;
    next.UIVertex0.position = outer;
    next.UIVertex1.position = inner;
    return;
  }
  if (roomy && angle > MIN_BEVEL_NICE_JOIN) {
    if (sign < 0) {
      current.UIVertex2.position = inner;
      next.UIVertex1.position = inner;
    } else {
      current.UIVertex3.position = outer;
      next.UIVertex0.position = outer;
    }
  }
  m_Joins_4UIVertices = {current.UIVertex2, current.UIVertex3, next.UIVertex0, next.UIVertex1};
  mesh.AddQuad(m_Joins_4UIVertices);
}

}  // namespace zelmar
