#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace zelmar {

/// A run with one screen canvas, and a finger.
class UiTest : public EngineTest {
 protected:
  /// `body` is the inside of the screen's table; the kit is `ui`.
  void LoadScreen(const std::string& body) {
    LoadScene("local ui = require 'kit/ui' return ui.screen 'Screen' {" + body + "}");
  }

  void Touch(TouchPhase phase, Vec2 position, int finger = 1) {
    platform.Post(TouchEvent{finger, phase, position});
    RunFrames();
  }

  void Tap(Vec2 position) {
    Touch(TouchPhase::Began, position);
    Touch(TouchPhase::Ended, position);
  }

  /// Left, bottom, right and top, in whole pixels.
  static std::array<int, 4> PixelsOf(std::string_view path) {
    const Ref<UiRect> rect = Find<UiRect>(path);
    const Vec2 min = rect->LocalToScreen(rect->Area().min), max = rect->LocalToScreen(rect->Area().max);
    return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
  }

  static constexpr Vec2 kMiddle{640, 360};
};

}  // namespace zelmar
