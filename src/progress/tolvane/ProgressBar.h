#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Image;
class Slider;
class Text;

/// A bar that eases towards the share it is given, with the figure beside it.
class ProgressBar : public Component {
 public:
  static void Describe(TypeInfo<ProgressBar>& type);

  void SetMaxValue(int maxValue);
  /// In hundredths.
  void SetProgress(int val);

  Ref<Slider> slider;
  Ref<Image> filler;
  Ref<Text> progressText;
  bool showPercentage = false;

 private:
  void OnFrame() override;

  int _maxVal = 100;
  /// 0 to 1.
  float _currentVal = 0;
};

}  // namespace zelmar
