/*
 * Keeps the lists of canvases and of rectangles that need layout, and finds what a point of the
 * screen meets. `Update` fits the canvases before the key fingers and the router run;
 * `UpdateLayout` fits them again before it settles the rectangles. The touch queries share one
 * walk over the sorted canvases, from back to front: `HitTest` keeps the last match, while
 * `FindCover` stores the candidates for later tests.
 */
#include "engine/ui/Ui.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Text.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

/// Places to try along each side of a rectangle, the middle first.
constexpr std::array kProbes{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

Display& Screen() { return Engine::Get().GetPlatform().GetDisplay(); }

bool IsOnScreen(Vec2 pixels) { return Rect{Vec2(0), Screen().Size()}.Contains(pixels); }

bool StopsTouches(const Component& component) {
  const auto* graphic = dynamic_cast<const Graphic*>(&component);
  const auto* listener = dynamic_cast<const PointerListener*>(&component);
  return (graphic && graphic->blocksTouches) || (listener && listener->IsListening());
}

/// The first of the rectangle's probe points on the screen that passes the test.
template <class Test>
std::optional<Vec2> Probe(const UiRect& rect, Test passes) {
  const Rect area = rect.Area();
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      // In an area from (-50, -20) to (50, 20) the first point is (0, 0) and the next (-20, 0); x
      // runs through its probes before y moves on.
      const Vec2 pixels = rect.LocalToScreen(area.min + area.Size() * Vec2(x, y));
      if (IsOnScreen(pixels) && passes(pixels)) return pixels;
    }
  }
  return std::nullopt;
}

/// Whether a touch stopper, clipped by its mask if it has one, is under the point.
bool StopsAt(const UiRect& rect, const Mask* mask, Vec2 pixels) {
  return rect.ContainsScreenPoint(pixels) && (!mask || mask->Admits(pixels));
}

bool IsVisible(const Text& text, const Appearance& appearance) {
  const Vec3 scale = text.Owner().WorldScale();
  // A zero scale on either axis flattens the text to nothing, so the product covers both.
  if (text.GetText().empty() || text.Alpha() * appearance.tint.a <= 0 || scale.x * scale.y == 0) return false;
  const auto admitted = [&](Vec2 pixels) { return !appearance.mask || appearance.mask->Admits(pixels); };
  return Probe(text.GetRect(), admitted).has_value();
}

}  // namespace

Ui::Ui() = default;

// Defined here because the `unique_ptr` needs the complete `GlyphAtlas` to destroy it.
Ui::~Ui() = default;

void Ui::Update() {
  if (m_Glyphs) m_Glyphs->MakeRoom();
  FitCanvases();
  m_KeyFingers.Update();
  m_Router.Update();
}

void Ui::UpdateLayout() {
  FitCanvases();
  std::erase_if(m_LaidOutRects, [](const Ref<UiRect>& rect) { return !rect; });
  for (const Ref<UiRect>& rect : m_LaidOutRects) {
    // `Settle` does the ancestors first, so the order of this list does not matter.
    if (rect->IsRunning()) rect->Settle();
  }
}

template <class Found>
void Ui::VisitTouchStoppers(Found found) const {
  for (const Ref<Canvas>& canvas : BackToFront()) {
    // The root's camera counts, so one named on a nested canvas makes no difference here.
    if (!canvas->IsOnScreen() && !Canvas::RootOf(canvas->Owner())->camera) continue;
    canvas->VisitShown([&](const Component& component, const Appearance& appearance) {
      if (!appearance.touchable || !StopsTouches(component)) return;
      // `On` rather than `Of`, which could add a component while the tree must not change.
      if (const UiRect* rect = UiRect::On(component.Owner())) found(*rect, appearance.mask);
    });
  }
}

Ref<SceneObject> Ui::HitTest(Vec2 pixels) const {
  Ref<SceneObject> hit;
  VisitTouchStoppers([&](const UiRect& rect, const Mask* mask) {
    // No early exit: whatever is found later lies further in front and replaces the hit.
    if (StopsAt(rect, mask, pixels)) hit = rect.Owner();
  });
  return hit;
}

TouchCover Ui::FindCover() const {
  TouchCover cover;
  VisitTouchStoppers(
      [&cover](const UiRect& rect, const Mask* mask) { cover.m_Parts.emplace_back(&rect, mask); });
  return cover;
}

bool TouchCover::Covers(Vec2 pixels) const {
  return std::ranges::any_of(
      m_Parts, [pixels](const auto& part) { return StopsAt(*part.first, part.second, pixels); });
}

std::optional<Vec2> Ui::TouchPoint(SceneObject& object) const {
  const UiRect* rect = UiRect::On(object);
  if (!rect || !object.IsActiveInHierarchy()) return std::nullopt;
  return Probe(*rect, [&](Vec2 pixels) {
    const Ref<SceneObject> hit = HitTest(pixels);
    // A hit on a child counts as reaching the object; a hit on something covering it does not, and
    // the next probe is tried.
    return hit && hit->IsInside(object);
  });
}

List<Ref<Text>> Ui::VisibleTexts() const {
  List<Ref<Text>> texts;
  for (const Ref<Canvas>& canvas : BackToFront()) {
    if (!canvas->IsOnScreen()) continue;
    canvas->VisitShown([&texts](Component& component, const Appearance& appearance) {
      auto* text = dynamic_cast<Text*>(&component);
      if (text && IsVisible(*text, appearance)) texts.emplace_back(text);
    });
  }
  return texts;
}

void Ui::SetKeyboardOwner(Ref<Component> owner) {
  m_KeyboardOwner = owner;
  Screen().SetTextEntry(static_cast<bool>(owner));
}

GlyphAtlas& Ui::Glyphs() {
  if (!m_Glyphs) m_Glyphs = std::make_unique<GlyphAtlas>();
  return *m_Glyphs;
}

void Ui::Add(Canvas& canvas) { m_Canvases.emplace_back(canvas); }

void Ui::Add(UiRect& rect) { m_LaidOutRects.emplace_back(rect); }

void Ui::FitCanvases() {
  std::erase_if(m_Canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : m_Canvases) canvas->FitToScreen();
}

List<Ref<Canvas>> Ui::BackToFront() const {
  // A copy, so that leaving out canvases that are not running does not forget them.
  List<Ref<Canvas>> canvases = m_Canvases;
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
  std::ranges::sort(canvases, std::less(), [](const Ref<Canvas>& canvas) {
    // False sorts before true, so a world canvas of order 9 still comes behind a screen canvas of
    // order 0. The reference itself settles ties.
    return std::tuple(canvas->IsOnScreen(), canvas->OverlayOrder(), canvas);
  });
  return canvases;
}

}  // namespace zelmar
