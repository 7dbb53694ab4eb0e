#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Image;

/// Fades an image in and out again whenever its object is switched on, even in a pause.
class UIFadeInOut : public Component {
 public:
  static void Describe(TypeInfo<UIFadeInOut>& type);

  Ref<Image> _imgFade;
  /// Each way, in real seconds.
  float _fadeDuration = 1;
  /// When the image is opaque.
  Event<> _onFadeComplete;

 private:
  void OnEnable() override { StartRoutine(Run()); }
  Routine Run();
  Routine FadeTo(float alpha);
};

}  // namespace zelmar
