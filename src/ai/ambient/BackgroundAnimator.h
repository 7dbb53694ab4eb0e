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

  List<Ref<CanvasGroup>> _backgroundCgs;
  int _startIndex = 0;

 private:
  void OnStart() override { ShowBg(_startIndex); }
};

}  // namespace zelmar
