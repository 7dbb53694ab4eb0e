/*
 * Edits a string from the frame's typed text and keystrokes while this field owns the Ui's
 * keyboard. Editing is not a flag here but that ownership, so two fields cannot edit at once.
 * Typing and erasing both go through SetText, which updates the label and raises onValueChanged;
 * EndEditing gives the keyboard back and raises onEndEdit.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Utf8.h"

namespace zelmar {
namespace {
constexpr float kBlinkSeconds = 1.0f;
}

void InputField::Describe(TypeInfo<InputField>& type) {
  type.Base<Control>()
      .Property("text", &InputField::GetText, &InputField::SetText)
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Operation("BeginEditing", &InputField::BeginEditing);
}

void InputField::SetText(std::string text) {
  if (text == m_Text) return;
  SetTextWithoutNotice(std::move(text));
  if (Owner().IsInScene()) onValueChanged.Invoke(m_Text);
}

void InputField::SetTextWithoutNotice(std::string text) {
  m_Text = std::move(text);
  // Text set before the field runs is only stored; OnEnable shows it later.
  if (IsRunning()) Show();
}

bool InputField::IsEditing() const { return Ui::Get().KeyboardOwner() == this; }

void InputField::BeginEditing() {
  if (!IsUsable() || IsEditing()) return;
  // The other field must end while it still owns the keyboard, or its EndEditing would return at
  // once and never raise onEndEdit.
  if (const Ref<InputField> other = Ui::Get().KeyboardOwner().As<InputField>()) other->EndEditing();
  Ui::Get().SetKeyboardOwner(this);
  Show();
}

void InputField::EndEditing() {
  if (!IsEditing()) return;
  // Given up before the rest, so that Show draws the idle state and a listener that calls
  // EndEditing again does nothing.
  Ui::Get().SetKeyboardOwner(nullptr);
  if (IsRunning()) Show();
  onEndEdit.Invoke(m_Text);
}

void InputField::OnFrame() {
  if (!IsEditing()) return;
  // Typed text goes in before the keystrokes are handled, so a frame that brings both "a" and
  // Return ends with the "a" included.
  Type(Input::Get().TypedText());
  for (const Key key : Input::Get().Keystrokes()) {
    if (key == Key::Backspace) EraseLast();
    if (key == Key::Return || key == Key::Escape) EndEditing();
  }
  if (!IsUsable() || WasTouchedElsewhere()) EndEditing();
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::Type(std::string_view typed) {
  while (!typed.empty()) {
    // Counts characters, not bytes: "é" is two bytes, one of them a continuation, and counts as 1.
    // It is counted anew each time round because SetText runs listeners that may change the text.
    const auto length = std::ssize(m_Text) - std::ranges::count_if(m_Text, IsUtf8Continuation);
    if (characterLimit > 0 && length >= characterLimit) return;
    std::string longer = m_Text;
    AppendCharacter(longer, TakeCharacter(typed));
    SetText(std::move(longer));
  }
}

void InputField::EraseLast() {
  if (m_Text.empty()) return;
  // Walks back to the byte that starts the last character, so that no half of one is left: in
  // "aé", three bytes, it goes from 2 to 1 and keeps "a".
  std::size_t last = m_Text.size() - 1;
  while (last > 0 && IsUtf8Continuation(m_Text[last])) --last;
  SetText(m_Text.substr(0, last));
}

bool InputField::WasTouchedElsewhere() const {
  const Pointer* pointer = Input::Get().PrimaryPointer();
  return pointer && pointer->pressed && !GetRect().ContainsScreenPoint(pointer->position);
}

void InputField::Show() {
  // What the player types must not be taken for tags.
  label->tags = false;
  label->SetText(m_Text);
  if (placeholder) placeholder->SetActive(m_Text.empty() && !IsEditing());
  if (!caret) return;
  // Lit for the first half of each second: shown at 0.3 s, hidden at 0.7 s.
  caret->Owner().SetActive(IsEditing() && Repeat(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);
  if (IsEditing())
    caret->SetAnchoredPosition({std::min(label->PreferredSize().x, label->GetRect().Width()), 0});
}

}  // namespace zelmar
