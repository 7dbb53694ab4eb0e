#pragma once

#include <string>

#include "engine/reflection/Event.h"
#include "engine/ui/controls/Control.h"

namespace zelmar {

class Text;

/// One line of text that the player types. A tap gives it the keyboard; Return or a tap elsewhere ends that.
class InputField : public Control, public ClickListener {
 public:
  static void Describe(TypeInfo<InputField>& type);

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);
  void SetTextWithoutNotice(std::string text);

  bool IsEditing() const;
  void BeginEditing();
  void EndEditing();

  /// Aligned to the left.
  Ref<Text> label;
  /// Shown while the field is empty and idle.
  Ref<SceneObject> placeholder;
  /// A child of the label, anchored to its left edge.
  Ref<UiRect> caret;
  /// In characters; 0 is no limit.
  int characterLimit = 0;
  Event<std::string> onValueChanged, onEndEdit;

 private:
  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override;
  void OnClick(const PointerEvent&) override { BeginEditing(); }

  void Type(std::string_view typed);
  void EraseLast();
  bool WasTouchedElsewhere() const;
  void Show();

  std::string m_Text;
};

}  // namespace zelmar
