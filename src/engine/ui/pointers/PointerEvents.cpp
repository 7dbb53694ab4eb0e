/*
 * Registers the events of both components under the names by which data refers to them. The
 * overrides in the header pass each pointer callback on to its event, and only `onDrag` hands over
 * a value.
 */
#include "engine/ui/pointers/PointerEvents.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void PointerEvents::Describe(TypeInfo<PointerEvents>& type) {
  type.Base<Widget>()
      .Field("onDown", &PointerEvents::onDown)
      .Field("onUp", &PointerEvents::onUp)
      .Field("onClick", &PointerEvents::onClick)
      .Field("onEnter", &PointerEvents::onEnter)
      .Field("onExit", &PointerEvents::onExit);
}

void DragEvents::Describe(TypeInfo<DragEvents>& type) {
  type.Base<Widget>()
      .Field("onBegin", &DragEvents::onBegin)
      .Field("onDrag", &DragEvents::onDrag)
      .Field("onEnd", &DragEvents::onEnd);
}

}  // namespace zelmar
