#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// The pointers and effects that a guided step switches on a control it points out. Any may be unset.
class TutorialUiElement : public Component {
 public:
  static void Describe(TypeInfo<TutorialUiElement>& type);

  void TogglePointer(bool on) { Toggle(_goPointer, on); }
  void ToggleCirclePointer(bool on) { Toggle(_goCirclePointer, on); }
  void ToggleArrowPointer(bool on) { Toggle(_goArrowPointer, on); }
  void ToggleRefillVfx(bool on) { Toggle(_goRefillVfx, on); }

  Ref<SceneObject> _goTutorial, _goHighlighter, _goPointer, _goCirclePointer, _goArrowPointer, _goRefillVfx;

 private:
  static void Toggle(const Ref<SceneObject>& object, bool on);
};

}  // namespace zelmar
