#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/graphics/UiMesh.h"

namespace zelmar {

class Texture;

/// A widget that is seen. A subclass fills a mesh, which is asked for only when it is drawn and has changed.
class Graphic : public Widget {
 public:
  static void Describe(TypeInfo<Graphic>& type);

  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { Change(m_Color, color); }
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

  /// Has the mesh filled again. A change of size or colour does so by itself.
  void MarkDirty() { m_Dirty = true; }
  /// In the object's own space, made to look sharp at that many pixels to a unit.
  const UiMesh& GetMesh(float pixelsPerUnit);
  /// Without one, the mesh is drawn in its plain colours or from the glyph atlas.
  virtual Ref<Texture> Picture() const { return {}; }
  virtual bool UsesGlyphs() const { return false; }

  /// Stops touches although nothing here listens to them.
  bool blocksTouches = false;

 protected:
  /// `mesh` starts empty. Positions are in the object's own space (`GetRect().Area()`).
  virtual void FillMesh(UiMesh& mesh) = 0;
  /// The density that the mesh is being filled for.
  float PixelsPerUnit() const { return m_PixelsPerUnit; }

  /// Sets a member that the mesh depends on, and says whether it changed.
  template <class T>
  bool Change(T& member, T value) {
    if (member == value) return false;
    member = std::move(value);
    MarkDirty();
    return true;
  }

 private:
  Color m_Color;

  UiMesh m_Mesh;
  bool m_Dirty = true;
  // What the mesh was filled for.
  Rect m_Area;
  float m_PixelsPerUnit = 1;
  int m_AtlasEdition = 0;
};

}  // namespace zelmar
