#pragma once

#include "engine/reflection/Event.h"
#include "engine/ui/controls/Control.h"

namespace zelmar {

/// A switch that each tap flips.
class Toggle : public Control, public ClickListener {
 public:
  static void Describe(TypeInfo<Toggle>& type);

  bool IsOn() const { return m_On; }
  void SetOn(bool on);
  void SetOnWithoutNotice(bool on);

  /// Active only while the toggle is on, and only while it is off.
  List<Ref<SceneObject>> shownWhenOn, shownWhenOff;
  /// One choice of several, like a tab: a tap only switches it on, and that switches its siblings off.
  bool exclusive = false;
  Event<bool> onValueChanged;

 private:
  void OnStart() override { Show(); }
  void OnClick(const PointerEvent& event) override;
  void Show();
  void SwitchSiblingsOff();

  bool m_On = false;
};

}  // namespace zelmar
