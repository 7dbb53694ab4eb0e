#pragma once

#include <array>
#include <vector>

#include "engine/ui/graphics/UiMesh.h"
#include "weapons/radar/graphics/LineGraphic.h"

namespace zelmar {

/// Lines that frame its rectangle and divide it into equal cells, traced as one line with joined corners.
class UIGrid : public LineGraphic {
 public:
  enum class Line_SegmentType { Start, Middle, End };
  enum class LineCap_SegmentType { Start, End };

  /// One quad of the line: 0 and 1 at its start, 2 and 3 at its end.
  struct Segment {
    UiVertex UIVertex0, UIVertex1, UIVertex2, UIVertex3;
  };

  /// Sharper corners than these are cut, or left open.
  static constexpr float MIN_MITER_JOIN = 0.2617994f;
  static constexpr float MIN_BEVEL_NICE_JOIN = 0.5235988f;

  static void Describe(TypeInfo<UIGrid>& type);

  /// The path of the last fill, in the rectangle's space, and the quads laid along it.
  const std::vector<Vec2>& PointsToDraw() const { return m_PointsToDraw; }
  const std::vector<Segment>& Segments() const { return m_Segments; }

  int columns = 10;
  int rows = 10;

 private:
  void FillMesh(UiMesh& mesh) override;

  void TracePoints();
  Segment CreateLineSegment(Vec2 start, Vec2 end, Line_SegmentType type);
  Segment CreateLineCap(Vec2 start, Vec2 end, LineCap_SegmentType type);
  void Join(Segment& current, Segment& next, UiMesh& mesh);

  std::array<UiVertex, 4> m_Segment_4UIVertices{};
  std::array<UiVertex, 4> m_Joins_4UIVertices{};
  Vec2 m_UV_Top_Left{0, 0}, m_UV_Bottom_Left{0, 1};
  Vec2 m_UV_Top_Center_Left{0.5f, 0}, m_UV_Top_Center_Right{0.5f, 0};
  Vec2 m_UV_Bottom_Center_Left{0.5f, 1}, m_UV_Bottom_Center_Right{0.5f, 1};
  Vec2 m_UV_Top_Right{1, 0}, m_UV_Bottom_Right{1, 1};
  std::array<Vec2, 4> m_StartUVs{m_UV_Top_Left, m_UV_Bottom_Left, m_UV_Bottom_Center_Left,
                                 m_UV_Top_Center_Left};
  std::array<Vec2, 4> m_MiddleUVs{m_UV_Top_Center_Left, m_UV_Bottom_Center_Left, m_UV_Bottom_Center_Right,
                                  m_UV_Top_Center_Right};
  std::array<Vec2, 4> m_EndUVs{m_UV_Top_Center_Right, m_UV_Bottom_Center_Right, m_UV_Bottom_Right,
                               m_UV_Top_Right};
  std::vector<Vec2> m_PointsToDraw;
  int m_PointsToDraw_ArraySize_Previous = 0;
  std::vector<Segment> m_Segments;
  Segment m_Segment{};
};

}  // namespace zelmar
