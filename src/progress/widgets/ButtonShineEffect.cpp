/*
 * Moves a glint across a button in an endless loop: each sweep, when complete, calls StartShine
 * for the next.
 */
#include "progress/widgets/ButtonShineEffect.h"

#include "engine/animation/Tweens.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/UiRect.h"

namespace zelmar {

void ButtonShineEffect::Describe(TypeInfo<ButtonShineEffect>& type) {
  type.Field("shine", &ButtonShineEffect::shine)
      .Field("duration", &ButtonShineEffect::duration)
      .Field("loopDelay", &ButtonShineEffect::loopDelay)
      .Field("shineOffset", &ButtonShineEffect::shineOffset)
      .Field("shineCurve", &ButtonShineEffect::shineCurve)
      .Field("buttonRect", &ButtonShineEffect::buttonRect)
      .Operation("StartShine", &ButtonShineEffect::StartShine);
}

void ButtonShineEffect::OnCreate() {
  if (!buttonRect) buttonRect = &UiRect::Of(Owner());
}

void ButtonShineEffect::StartShine() {
  // Measured anew for each sweep, so a resized button is followed. Widths of 200 and 40 with an
  // offset of 50 give 290, and the glint runs from -145 to 145.
  const float way = buttonRect->Width() + shine->Width() + shineOffset;
  const auto show = [this, way](float time) {
    shine->SetAnchoredPosition({(shineCurve.Evaluate(time) - 0.5f) * way, 0});
  };
  // Parks the glint at its starting edge during the delay.
  show(0);
  TweenNumber(this, 0, 1, duration, show)
      .Eased(Ease::Linear)
      .Delayed(loopDelay)
      .OnComplete({this, &ButtonShineEffect::StartShine});
}

}  // namespace zelmar
