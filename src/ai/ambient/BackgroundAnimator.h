#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class CanvasGroup;

/// Shows one of a menu's backgrounds at a time.
class BackgroundAnimator : public Component {
 public:
  static void Describe(TypeInfo<BackgroundAnimator>& type);

  void ShowBg(int index);
  void HideAllBGImages();
  /// The backgrounds change only when asked; this does nothing.
  void AnimateBGs() {}

  /// Meant for a scrolling background that no menu has; nothing reads it.
  float _scrollSpeed = 0.5f;
  List<Ref<CanvasGroup>> _backgroundCgs;
  int _startIndex = 0;

 private:
  void OnStart() override { ShowBg(_startIndex); }
};

}  // namespace zelmar
