/*
 * Fits a screen canvas to the display, walks what a canvas shows and converts between pixels and
 * its local space. The walk carries an Appearance down the tree: HandedDownBy collects it from the
 * ancestors, then Walk lets the widgets of each object alter it before the components are visited.
 * Painting is left to a CanvasPainter, whose items go to a camera's draw list or to the screen
 * overlay.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/CanvasPainter.h"
#include "engine/ui/graphics/Graphic.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

Vec2 ScreenSize() { return Engine::Get().GetPlatform().GetDisplay().Size(); }

const Canvas* CanvasOn(const SceneObject& object) {
  const Type& type = TypeOf<Canvas>();
  for (const auto& component : object.Components()) {
    // Compares exact types, so a class derived from Canvas would not be found.
    if (&component->ReflectedType() == &type) return static_cast<const Canvas*>(component.get());
  }
  return nullptr;
}

void ApplyWidgets(const SceneObject& object, Appearance& appearance) {
  for (const auto& component : object.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget && widget->IsRunning()) widget->Affect(appearance);
  }
}

/// What the object and its ancestors hand down; nothing below a disabled canvas.
std::optional<Appearance> HandedDownBy(Ref<SceneObject> object) {
  if (!object) return Appearance();
  const Canvas* canvas = CanvasOn(*object);
  if (canvas && !canvas->IsEnabled()) return std::nullopt;
  // Recurses to the top before applying this object's widgets, so outer ones act first and a
  // disabled canvas at any level empties the result.
  std::optional<Appearance> appearance = HandedDownBy(object->Parent());
  if (appearance) ApplyWidgets(*object, *appearance);
  return appearance;
}

// The appearance is passed by value, so what one child changes does not reach its siblings.
void Walk(const SceneObject& object, Appearance appearance, const Canvas::Visitor& visit) {
  ApplyWidgets(object, appearance);
  // Zero alpha alone does not end the walk, because the subtree may still be touchable.
  if (appearance.tint.a <= 0 && !appearance.touchable) return;
  for (const auto& component : object.Components()) {
    if (component->IsRunning()) visit(*component, appearance);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    if (!child.IsActive()) continue;
    const Canvas* nested = CanvasOn(child);
    // A nested canvas with a sortOrder is left out because its own VisitShown walks it; a disabled
    // one hides its whole subtree.
    if (!nested || (nested->IsEnabled() && !nested->sortOrder)) Walk(child, appearance, visit);
  }
}

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
  type.Order(kEngineOrder)
      .Field("space", &Canvas::space)
      .Field("sortOrder", &Canvas::sortOrder)
      .Field("camera", &Canvas::camera);
}

const Canvas* Canvas::RootOf(const SceneObject& object) {
  // The outermost canvas wins, so the object's own counts only when there is none above it.
  const Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return outer ? outer : CanvasOn(object);
}

float Canvas::ScreenScale() {
  const Vec2 scales = ScreenSize() / kReferenceSize;
  // The smaller ratio keeps the whole reference area on the screen: ratios of 2 and 1.5 give 1.5.
  return std::min(scales.x, scales.y);
}

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

void Canvas::FitToScreen() {
  if (space != CanvasSpace::Screen || !IsRoot()) return;
  UiRect& rect = GetRect();
  rect.SetAnchors({});
  rect.SetPivot(Vec2(0.5f));
  // At a scale of 1.5, a screen of 1800 by 900 pixels makes the canvas 1200 by 600 units, which
  // the scale set below turns back into full pixels.
  rect.SetExtraSize(ScreenSize() / ScreenScale());

  const Ref<SceneObject> parent = Owner().Parent();
  Owner().SetPose(Vec3(ScreenSize() / 2.0f, 0), Quat());
  // Divides out the parent's scale so that the world scale equals ScreenScale. The lower limit
  // prevents a division by zero.
  Owner().SetLocalScale(ScreenScale() / (parent ? glm::max(parent->WorldScale(), kTinyLength) : Vec3(1)));
}

void Canvas::VisitShown(const Visitor& visit) const {
  if (!IsRunning() || (!sortOrder && !IsRoot())) return;
  std::optional<Appearance> appearance = HandedDownBy(Owner().Parent());
  if (!appearance) return;
  // Tint and the rest are inherited from above, but the canvas starts without a mask.
  appearance->mask = nullptr;
  Walk(Owner(), *appearance, visit);
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 pixels, const SceneObject& object) const {
  if (space == CanvasSpace::Screen) return ScreenToLocal(pixels, object, nullptr);
  return camera ? ScreenToLocal(pixels, object, &*camera) : std::nullopt;
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 pixels, const SceneObject& object, const Camera* through) {
  const bool flat = !through;
  const Ray ray = flat ? Ray{Vec3(pixels, 0), kForward} : through->ScreenRay(pixels);
  const float facing = Dot(ray.direction, object.Forward());
  // A ray along the object's plane never meets it, and a scale of zero leaves no local coordinates
  // to return.
  if (std::abs(facing) < kTinyLength || object.WorldScale().x * object.WorldScale().y == 0)
    return std::nullopt;

  const float distance = Dot(object.Position() - ray.origin, object.Forward()) / facing;
  // The plane lies behind the camera. A flat canvas has no such side, so a negative distance is
  // fine there.
  if (!flat && distance < 0) return std::nullopt;
  return object.ToLocalPoint(ray.At(distance));
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  // On a screen canvas world units are pixels already.
  return space == CanvasSpace::World && camera ? camera->WorldToScreen(world) : world;
}

Bounds Canvas::WorldBounds() const {
  Bounds bounds;
  if (IsOnScreen()) return bounds;
  VisitShown([&bounds](const Component& component, const Appearance&) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    if (!graphic) return;
    const Rect area = graphic->GetRect().Area();
    const Bounds world = Transformed({Vec3(area.min, 0), Vec3(area.max, 0)}, graphic->Owner().WorldMatrix());
    bounds.Include(world.min);
    bounds.Include(world.max);
  });
  return bounds;
}

void Canvas::Draw(DrawList& list) {
  const View& view = list.GetView();
  // Kept at the near plane or beyond, so a camera right at the canvas does not lead to a division
  // by zero.
  const float distance = std::max(Distance(view.position, Owner().Position()), view.lens.nearClip);
  // A view 1080 pixels high with a half extent of 5 gives 1080 / 10 = 108 pixels per unit.
  const float pixelsPerWorldUnit = static_cast<float>(view.pixels.y) / (2 * view.HalfExtentAt(distance).y);
  for (const DrawItem& item : Painter().PaintInWorld(pixelsPerWorldUnit)) list.Add(item);
}

void Canvas::DrawOverlay(std::vector<DrawItem>& items) {
  if (!IsOnScreen()) return;
  const std::span<const DrawItem> painted = Painter().PaintOnScreen();
  items.insert(items.end(), painted.begin(), painted.end());
}

void Canvas::OnCreate() {
  // Called here for every canvas, as FitToScreen returns before its own call unless this is a root
  // on the screen.
  GetRect();
  FitToScreen();
  Ui::Get().Add(*this);
}

CanvasPainter& Canvas::Painter() {
  // Made on first use, so a canvas that is never painted has none.
  if (!m_Painter) m_Painter = std::make_unique<CanvasPainter>(*this);
  return *m_Painter;
}

}  // namespace zelmar
