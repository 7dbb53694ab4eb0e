#pragma once

#include "engine/reflection/Event.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {

/// Lets data answer presses, clicks and hovering on its rectangle.
class PointerEvents : public Widget, public PressListener, public ClickListener, public HoverListener {
 public:
  static void Describe(TypeInfo<PointerEvents>& type);

  Event<> onDown, onUp, onClick, onEnter, onExit;

 private:
  void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
  void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }
  void OnClick(const PointerEvent&) override { onClick.Invoke(); }
  void OnPointerEnter(const PointerEvent&) override { onEnter.Invoke(); }
  void OnPointerExit(const PointerEvent&) override { onExit.Invoke(); }
};

/// Lets data answer drags. It is apart from `PointerEvents` because it keeps them from a scroll view.
class DragEvents : public Widget, public DragListener {
 public:
  static void Describe(TypeInfo<DragEvents>& type);

  Event<> onBegin, onEnd;
  /// The motion in pixels.
  Event<Vec2> onDrag;

 private:
  void OnBeginDrag(const PointerEvent&) override { onBegin.Invoke(); }
  void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event.delta); }
  void OnEndDrag(const PointerEvent&) override { onEnd.Invoke(); }
};

}  // namespace zelmar
