/*
 * Gives widgets `kEngineOrder`, the same order that `UiRect` describes for itself.
 */
#include "engine/ui/Widget.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void Widget::Describe(TypeInfo<Widget>& type) { type.Order(kEngineOrder); }

}  // namespace zelmar
