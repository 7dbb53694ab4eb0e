#include "progress/tolvane/ProgressBar.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace zelmar {
namespace {
constexpr float kCatchUpPerSecond = 10;
}

void ProgressBar::Describe(TypeInfo<ProgressBar>& type) {
  type.Field("slider", &ProgressBar::slider)
      .Field("filler", &ProgressBar::filler)
      .Field("progressText", &ProgressBar::progressText)
      .Field("showPercentage", &ProgressBar::showPercentage)
      .Operation("SetMaxValue", &ProgressBar::SetMaxValue)
      .Operation("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::OnFrame() {
  if (!slider) return;
  const float value = slider->GetValue();
  slider->SetValueWithoutNotice(value + (_currentVal - value) * Clamp01(Time::Delta() * kCatchUpPerSecond));
}

void ProgressBar::SetMaxValue(int maxValue) {
  _maxVal = maxValue;
  if (slider) slider->SetMaxValue(static_cast<float>(maxValue));
  SetProgress(0);
}

void ProgressBar::SetProgress(int val) {
  _currentVal = static_cast<float>(val) / 100;
  if (progressText) progressText->SetText(std::to_string(val) + (showPercentage ? "%" : ""));
}

}  // namespace zelmar
