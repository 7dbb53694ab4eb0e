#pragma once

#include <map>

#include "engine/core/List.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {

class Component;
struct Pointer;

/// Turns each frame's fingers, mouse motion and wheel into events for the listeners under them.
class PointerRouter {
 public:
  void Update();

 private:
  /// The components of one object that hear one kind of event.
  using Listeners = List<Ref<Component>>;

  /// A finger that is down.
  struct Touch {
    Ref<SceneObject> hit;
    Listeners pressed, clicked, dragged;
    bool dragging = false;
  };

  void Route(const Pointer& pointer);
  static Touch Press(const PointerEvent& event);
  static void Drag(Touch& touch, const PointerEvent& event);
  static void Release(const Touch& touch, const PointerEvent& event, bool cancelled);
  void Hover();

  std::map<int, Touch> m_Touches;
  Listeners m_Hovered;
};

}  // namespace zelmar
