#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace zelmar {

class SceneObject;

/// What a finger or the mouse is doing. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
  /// The motion in this frame.
  Vec2 delta;
  /// What the pointer came down on, or for hovering and the wheel what it is over.
  Ref<SceneObject> hit;
};

/// A running component that implements one of the interfaces below makes its object's rectangle touchable.
/// Each kind of event goes to the nearest object, from the one hit upward, that listens for that kind.
class PointerListener {
 public:
  virtual ~PointerListener() = default;
  /// While this is false, touches pass as if the listener were not there.
  virtual bool IsListening() const { return true; }
};

class PressListener : public virtual PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every press: when the finger lifts anywhere, or when a drag further out takes it over.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickListener : public virtual PointerListener {
 public:
  /// The finger came down on the object and lifted on it.
  virtual void OnClick(const PointerEvent&) = 0;
};

class DragListener : public virtual PointerListener {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// Once in each frame in which the finger moved, wherever it is.
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Begins with the first motion rather than after the few pixels that tell a drag from a shaky tap.
  virtual bool DragsAtOnce() const { return false; }
};

class HoverListener : public virtual PointerListener {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelListener : public virtual PointerListener {
 public:
  /// Positive y is away from the player.
  virtual void OnWheel(Vec2 notches) = 0;
};

}  // namespace zelmar
