#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace zelmar {

/// Base of the line work on the radar and the map.
class LineGraphic : public Graphic {
 public:
  static void Describe(TypeInfo<LineGraphic>& type);

  float Thickness() const { return m_Thickness; }
  void SetThickness(float thickness) { Change(m_Thickness, thickness); }

 protected:
  /// In the graphic's colour. The corners go round the edge.
  void AddQuad(UiMesh& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d) const;

 private:
  float m_Thickness = 2;
};

}  // namespace zelmar
