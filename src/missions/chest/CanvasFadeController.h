#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Button;
class CanvasGroup;
class Tween;

/// Fades a panel in when it is shown, and out when its button is pressed.
class CanvasFadeController : public Component {
 public:
  static void Describe(TypeInfo<CanvasFadeController>& type);

  void FadeIn();
  void FadeOut();

  Ref<CanvasGroup> targetGroup;
  float fadeDuration = 1;
  Ref<Button> confirmButton;

 private:
  void OnEnable() override;

  Ref<Tween> currentTween;
  bool m_Listening = false;
};

}  // namespace zelmar
