#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Shape.h"

namespace zelmar {

/// How an image is uncovered as its fill amount rises. The turning ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A shape, a picture, or a picture cut to a shape. The colour tints all of it.
class Image : public Graphic {
 public:
  static void Describe(TypeInfo<Image>& type);

  const Shape& GetShape() const { return m_Shape; }
  void SetShape(Shape shape) { Change(m_Shape, shape); }
  Ref<Texture> Picture() const override { return m_Picture; }
  void SetPicture(Ref<Texture> picture) { Change(m_Picture, picture); }
  /// The part of the picture that is shown, from 0 to 1.
  Rect UvRect() const { return m_UvRect; }
  void SetUvRect(Rect uv) { Change(m_UvRect, uv); }
  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount) { Change(m_FillAmount, Clamp01(amount)); }

  // After changing one of these during play, call `MarkDirty`.
  Fill fill = Fill::FromLeft;
  /// Shrinks the picture to its own proportions inside the rectangle.
  bool preserveAspect = false;
  /// The picture's borders that keep their size while the rest stretches, in its pixels.
  Insets slices;

 private:
  void FillMesh(UiMesh& mesh) override;
  void AddPicture(UiMesh& mesh, const Rect& area) const;
  void AddSlices(UiMesh& mesh, const Rect& area) const;
  void CutToFill(UiMesh& mesh, const Rect& area) const;
  Rect DrawnArea() const;
  Vec2 PictureSize() const;

  Shape m_Shape;
  Ref<Texture> m_Picture;
  Rect m_UvRect{Vec2(0), Vec2(1)};
  float m_FillAmount = 1;
};

}  // namespace zelmar
