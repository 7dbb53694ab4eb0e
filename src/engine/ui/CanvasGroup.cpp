/*
 * Folds a group's fade and touch switch into the appearance passed down to what is inside it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
  type.Base<Widget>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksTouches", &CanvasGroup::blocksTouches);
}

void CanvasGroup::Affect(Appearance& appearance) const {
  // Nested groups multiply: 0.5 inside 0.5 leaves a quarter.
  appearance.tint.a *= Clamp01(alpha);
  appearance.touchable &= blocksTouches;
}

}  // namespace zelmar
