#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class ScrollView;
class Tween;

/// Slides a list of levels along to where the player has got to, a moment after it opens.
class LevelListScroller : public Component {
 public:
  static void Describe(TypeInfo<LevelListScroller>& type);

  /// Wired to the list's clicks and drags.
  void OnPointerClick();
  void OnBeginDrag() { OnPointerClick(); }

  /// One of `zModes`.
  int type = 0;
  Ref<ScrollView> scrollView;
  /// Leaves `lastLevelPlayed` as designers set it.
  bool testing = false;
  float lastLevelPlayed = 0;
  float finalValForScrollRect = 0;
  /// The list's horizontal position, from 0 to 1.
  float HorizontalNormalizedPos = 0;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { OnPointerClick(); }

  Ref<Tween> animaitonTween;
};

}  // namespace zelmar
