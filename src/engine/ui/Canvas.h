#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/drawing/Drawable.h"
#include "engine/render/drawing/ScreenOverlay.h"
#include "engine/ui/Widget.h"

namespace zelmar {

class Camera;
class CanvasPainter;

enum class CanvasSpace { Screen, World };

/// The root of a tree of widgets, which are drawn parents first and in sibling order. Disabling a canvas
/// hides them and lets touches through, while their components go on running.
///
/// A screen canvas covers the window and is never smaller than `kReferenceSize`; the world positions of its
/// objects are pixels. A world canvas is as large as its `UiRect` and is seen by the cameras that see its
/// layer. A canvas inside another only adds its own switch and, if it has one, its own sort order.
class Canvas : public Drawable, public ScreenOverlay {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};
  using Visitor = std::function<void(Component&, const Appearance&)>;

  static void Describe(TypeInfo<Canvas>& type);
  /// The outermost canvas at or above the object; null when there is none.
  static const Canvas* RootOf(const SceneObject& object);
  /// Pixels to a unit of a screen canvas.
  static float ScreenScale();

  Canvas();
  ~Canvas() override;

  UiRect& GetRect() const { return UiRect::Of(Owner()); }
  bool IsOnScreen() const { return RootOf(Owner())->space == CanvasSpace::Screen; }
  void FitToScreen();

  /// Visits the running components that this canvas draws, from back to front. Nested canvases are included
  /// unless they have a sort order. The visitor must not change the tree.
  void VisitShown(const Visitor& visit) const;

  // These two are for a root canvas.
  std::optional<Vec2> ScreenToLocal(Vec2 pixels, const SceneObject& object) const;
  /// Through the given camera, as a world canvas sees it, or straight on, as on a screen canvas, without one.
  static std::optional<Vec2> ScreenToLocal(Vec2 pixels, const SceneObject& object, const Camera* through);
  Vec2 WorldToScreen(Vec3 world) const;

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;
  int OverlayOrder() const override { return sortOrder.value_or(0); }
  void DrawOverlay(std::vector<DrawItem>& items) override;

  CanvasSpace space = CanvasSpace::Screen;
  /// Higher is in front.
  std::optional<int> sortOrder;
  /// A world canvas can be touched only through a camera named here.
  Ref<Camera> camera;

 private:
  void OnCreate() override;

  bool IsRoot() const { return RootOf(Owner()) == this; }
  CanvasPainter& Painter();

  std::unique_ptr<CanvasPainter> m_Painter;
};

}  // namespace zelmar
