/*
 * Registers the references and toggles under their text names, and switches the pointers and
 * effects through one shared helper.
 */
#include "progress/hangar/guide/TutorialUiElement.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void TutorialUiElement::Describe(TypeInfo<TutorialUiElement>& type) {
  using Self = TutorialUiElement;
  type.Field("_goTutorial", &Self::_goTutorial)
      .Field("_goHighlighter", &Self::_goHighlighter)
      .Field("_goPointer", &Self::_goPointer)
      .Field("_goCirclePointer", &Self::_goCirclePointer)
      .Field("_goArrowPointer", &Self::_goArrowPointer)
      .Field("_goRefillVfx", &Self::_goRefillVfx)
      .Operation("TogglePointer", &Self::TogglePointer)
      .Operation("ToggleCirclePointer", &Self::ToggleCirclePointer)
      .Operation("ToggleArrowPointer", &Self::ToggleArrowPointer)
      .Operation("ToggleRefillVfx", &Self::ToggleRefillVfx);
}

// The public toggles all end here, so a control without a circle pointer, for example, ignores
// ToggleCirclePointer instead of failing on an empty reference.
void TutorialUiElement::Toggle(const Ref<SceneObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace zelmar
