#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class ScrollView;
class Tween;

/// Slides a list of levels along to where the player has got to, a moment after it opens.
class LevelListScroller : public Component {
 public:
  static void Describe(TypeInfo<LevelListScroller>& type);

  /// Wired to the list's clicks; a drag stops the slide too.
  void OnPointerClick();

  /// One of `zModes`.
  int type = 0;
  Ref<ScrollView> scrollView;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { OnPointerClick(); }

  Ref<Tween> animaitonTween;
};

}  // namespace zelmar
