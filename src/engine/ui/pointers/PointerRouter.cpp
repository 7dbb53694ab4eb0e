/*
 * Each frame, routes the fingers first, then hovering, then the wheel. A press looks up the
 * listeners for pressing, clicking and dragging once and keeps them in `m_Touches`, so later
 * motion and the release go to them wherever the finger is by then. Hovering has its own list in
 * `m_Hovered`, compared with a fresh lookup. The lists hold references that may die between
 * frames, so calls go through `Tell`, which skips the empty ones.
 */
#include "engine/ui/pointers/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace zelmar {
namespace {

using Listeners = List<Ref<Component>>;

/// In canvas units.
constexpr float kDragThreshold = 10;

// Climbs from the object through its parents and stops at the first with a match, returning all
// matching components of that one object. An object whose listeners are stopped or not listening
// is passed over in favour of its parent.
template <class Listener>
Listeners NearestListeners(Ref<SceneObject> object) {
  Listeners found;
  for (; object && found.empty(); object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const auto* listener = dynamic_cast<Listener*>(component.get());
      if (listener && component->IsRunning() && listener->IsListening()) found.emplace_back(component.get());
    }
  }
  return found;
}

// All listeners in a list share one object, so the first stands for them. The result is null for
// an empty list or when the first component is gone.
Ref<SceneObject> OwnerOf(const Listeners& listeners) {
  return !listeners.empty() && listeners.front() ? &listeners.front()->Owner() : nullptr;
}

/// Reaches listeners that have been switched off too, so that whatever began also ends.
template <class Listener, class Parameter, class Argument>
void Tell(const Listeners& listeners, void (Listener::*call)(Parameter), const Argument& argument) {
  for (const Ref<Component>& component : listeners) {
    if (!component) continue;
    // The cast crosses from `Component` to the interface. It holds because each list is told only
    // of events of the interface it was gathered for.
    Guard(component.Get(), "a pointer event", [&] { (dynamic_cast<Listener&>(*component).*call)(argument); });
  }
}

// Works on its own copy, so the list kept in a touch still has the stopped components that must
// hear an end.
Listeners StillRunning(Listeners listeners) {
  std::erase_if(listeners,
                [](const Ref<Component>& component) { return !component || !component->IsRunning(); });
  return listeners;
}

bool HasBecomeDrag(const Listeners& dragged, const PointerEvent& event) {
  if (dragged.empty()) return false;
  // A negative finger number or an eager listener skips the threshold. Otherwise, at a screen
  // scale of 2, the pointer must be 20 pixels from where it was pressed. `front` needs a list
  // without dead references, which `StillRunning` provides.
  return event.finger < 0 || dragged.front().As<DragListener>()->DragsAtOnce() ||
         Distance(event.position, event.pressPosition) >= kDragThreshold * Canvas::ScreenScale();
}

}  // namespace

void PointerRouter::Update() {
  const Input& input = Input::Get();
  // A copy, because listeners may put fingers down.
  for (const Pointer& pointer : std::vector(input.Pointers().begin(), input.Pointers().end())) Route(pointer);
  Hover();
  if (input.Wheel() != Vec2(0)) {
    const Ref<SceneObject> hit = Ui::Get().HitTest(input.PointerPosition());
    Tell(NearestListeners<WheelListener>(hit), &WheelListener::OnWheel, input.Wheel());
  }
}

void PointerRouter::Route(const Pointer& pointer) {
  if (pointer.pressed) {
    const Ref<SceneObject> hit = Ui::Get().HitTest(pointer.pressPosition);
    m_Touches[pointer.finger] =
        Press({pointer.finger, pointer.pressPosition, pointer.pressPosition, {}, hit});
  }
  // Looked up after the press is stored, so a finger that lands and lifts within one frame gets
  // both events. A finger without a stored press is ignored.
  const auto found = m_Touches.find(pointer.finger);
  if (found == m_Touches.end()) return;

  Touch& touch = found->second;
  const PointerEvent event{pointer.finger, pointer.position, pointer.pressPosition, pointer.delta, touch.hit};
  // Motion is handled before the release, so a last move can still turn the touch into a drag and
  // rule out a click.
  if (pointer.HasMoved()) Drag(touch, event);
  if (!pointer.released) return;
  Release(touch, event, pointer.cancelled);
  // Erased last, since `touch` refers into this entry.
  m_Touches.erase(found);
}

PointerRouter::Touch PointerRouter::Press(const PointerEvent& event) {
  const Touch touch{event.hit, NearestListeners<PressListener>(event.hit),
                    NearestListeners<ClickListener>(event.hit), NearestListeners<DragListener>(event.hit)};
  Tell(touch.pressed, &PressListener::OnPointerDown, event);
  return touch;
}

void PointerRouter::Drag(Touch& touch, const PointerEvent& event) {
  const Listeners dragged = StillRunning(touch.dragged);
  if (!touch.dragging) {
    if (!HasBecomeDrag(dragged, event)) return;
    touch.dragging = true;
    const Ref<SceneObject> owner = OwnerOf(dragged);
    // A click survives only if the dragged object is also the clicked one. A button inside a
    // dragged scroll view, for example, loses its click here and gets its `OnPointerUp` early.
    // Emptying `pressed` keeps `Release` from sending that a second time.
    if (OwnerOf(touch.clicked) != owner) touch.clicked.clear();
    if (OwnerOf(touch.pressed) != owner)
      Tell(std::exchange(touch.pressed, {}), &PressListener::OnPointerUp, event);
    Tell(dragged, &DragListener::OnBeginDrag, event);
  }
  Tell(dragged, &DragListener::OnDrag, event);
}

void PointerRouter::Release(const Touch& touch, const PointerEvent& event, bool cancelled) {
  // Decided before any listener is called, because `OnPointerUp` may change what lies under the
  // finger. The lists must be equal, so lifting on another child of the same clickable object
  // still clicks.
  const bool clicks = !cancelled && !touch.clicked.empty() &&
                      NearestListeners<ClickListener>(Ui::Get().HitTest(event.position)) == touch.clicked;
  Tell(touch.pressed, &PressListener::OnPointerUp, event);
  if (clicks) Tell(StillRunning(touch.clicked), &ClickListener::OnClick, event);
  // Uses the full list rather than `StillRunning`, so a listener stopped during the drag still
  // hears its end.
  if (touch.dragging) Tell(touch.dragged, &DragListener::OnEndDrag, event);
}

void PointerRouter::Hover() {
  const Input& input = Input::Get();
  const Pointer* primary = input.PrimaryPointer();
  const bool landedOrLifted = primary && (primary->pressed || primary->released);
  // The hit test runs only when the pointer moved, landed or lifted; otherwise the hovered list
  // stays as it is.
  if (!landedOrLifted && input.PointerMotion() == Vec2(0)) return;

  // Unlike the mouse, a lifted finger is over nothing.
  const bool gone = primary && primary->released && primary->finger != kMouseFinger;
  const Vec2 position = input.PointerPosition();
  const PointerEvent event{primary ? primary->finger : kMouseFinger, position, position,
                           input.PointerMotion(), gone ? nullptr : Ui::Get().HitTest(position)};
  const Listeners hovered = NearestListeners<HoverListener>(event.hit);
  if (hovered == m_Hovered) return;
  // The new list is stored before anyone is told, and exits come before enters. Both get the same
  // event, so on an exit `hit` is the object now under the pointer, not the one left.
  Tell(std::exchange(m_Hovered, hovered), &HoverListener::OnPointerExit, event);
  Tell(hovered, &HoverListener::OnPointerEnter, event);
}

}  // namespace zelmar
