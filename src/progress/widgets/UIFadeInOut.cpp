#include "progress/widgets/UIFadeInOut.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace zelmar {

void UIFadeInOut::Describe(TypeInfo<UIFadeInOut>& type) {
  type.Field("_imgFade", &UIFadeInOut::_imgFade)
      .Field("_fadeDuration", &UIFadeInOut::_fadeDuration)
      .Field("_onFadeComplete", &UIFadeInOut::_onFadeComplete);
}

Routine UIFadeInOut::Run() {
  co_await FadeTo(1);
  _onFadeComplete.InvokeGuarded();
  co_await FadeTo(0);
  Owner().SetActive(false);
}

// No tween, because the start of a mission kills them all and would leave the screen covered.
Routine UIFadeInOut::FadeTo(float alpha) {
  const float from = _imgFade->Alpha();
  for (float elapsed = 0; elapsed < _fadeDuration; elapsed += Time::RealDelta()) {
    _imgFade->SetAlpha(Lerp(from, alpha, Evaluate(Ease::OutQuad, elapsed / _fadeDuration)));
    co_await NextFrame();
  }
  _imgFade->SetAlpha(alpha);
}

}  // namespace zelmar
