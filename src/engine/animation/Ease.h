#pragma once

namespace zelmar {

/// How progress is spread over time: `In` starts slowly, `Out` ends slowly.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 at 0 and 1 at 1; the back and elastic kinds leave that range in between.
float Evaluate(Ease ease, float t);

}  // namespace zelmar
