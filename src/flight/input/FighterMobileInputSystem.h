#pragma once

#include "engine/core/Ref.h"
#include "flight/input/FighterBaseInputSystem.h"

namespace zelmar {

class VirtualJoyStick;

/// A simpler input that knows only the stick. The jet carries one, but is not flown by it.
class FighterMobileInputSystem : public FighterBaseInputSystem {
 public:
  static void Describe(TypeInfo<FighterMobileInputSystem>& type);

  void ActiveMobileInput(bool active);
  void ResetFnc();

  bool isInverted = false;
  Ref<SceneObject> mobileInputPanel;
  Ref<VirtualJoyStick> dynamicStick;
  /// The input steers only while this is set.
  bool m_ActiveMobileFlag = false;
  /// The roll that the input published last.
  float rollInput = 0;

 private:
  void OnFrame() override;
};

}  // namespace zelmar
