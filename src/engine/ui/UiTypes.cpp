/*
 * Registers the UI's component types for reflection in a single call, from canvases and layouts to
 * controls and key bindings.
 */
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/pointers/KeyBindings.h"
#include "engine/ui/pointers/KeyHint.h"
#include "engine/ui/pointers/PointerEvents.h"
#include "engine/ui/text/Icon.h"
#include "engine/ui/text/Text.h"

namespace zelmar {

void RegisterUiTypes() {
  // Structure
  RegisterType<Canvas>();
  RegisterType<CanvasGroup>();
  RegisterType<GridLayout>();
  // Has no `Describe` of its own, only the one inherited from `Widget`.
  RegisterType<Mask>();
  RegisterType<StackLayout>();
  // A component but no widget: widgets add it through `UiRect::Of` when their object has none.
  RegisterType<UiRect>();

  // Graphics
  RegisterType<Icon>();
  RegisterType<Image>();
  RegisterType<Text>();

  // Controls
  RegisterType<Button>();
  // Registered separately from `PointerEvents`, as a type of its own.
  RegisterType<DragEvents>();
  RegisterType<InputField>();
  RegisterType<PointerEvents>();
  RegisterType<ScrollView>();
  RegisterType<Slider>();
  RegisterType<Toggle>();

  // Keys as fingers
  RegisterType<KeyBindings>();
  RegisterType<KeyHint>();
}

}  // namespace zelmar
