/*
 * Flies by the stick alone, publishing yaw, pitch and roll in each frame while it is active.
 * ActiveMobileInput switches the flag and the panel together, so the stick's panel shows just when
 * it steers. Once inactive, the last published values stay.
 */
#include "flight/input/FighterMobileInputSystem.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "flight/input/VirtualJoyStick.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"

namespace zelmar {
namespace {
constexpr float kYawGain = 3;
}

void FighterMobileInputSystem::Describe(TypeInfo<FighterMobileInputSystem>& type) {
  using Self = FighterMobileInputSystem;
  type.Base<FighterBaseInputSystem>()
      .Field("isInverted", &Self::isInverted)
      .Field("mobileInputPanel", &Self::mobileInputPanel)
      .Field("dynamicStick", &Self::dynamicStick)
      .Field("m_ActiveMobileFlag", &Self::m_ActiveMobileFlag)
      .Field("rollInput", &Self::rollInput)
      .Operation("ActiveMobileInput", &Self::ActiveMobileInput)
      .Operation("ResetFnc", &Self::ResetFnc);
}

void FighterMobileInputSystem::ActiveMobileInput(bool active) {
  m_ActiveMobileFlag = active;
  mobileInputPanel->SetActive(active);
}

void FighterMobileInputSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

void FighterMobileInputSystem::OnFrame() {
  if (!m_ActiveMobileFlag) return;
  // Here the stick applies the inversion itself, so the pitch is published as it comes.
  const Vec2 stick = dynamicStick->GetInputVector(isInverted);
  // One sideways push both yaws and rolls: 0.5 to the right gives a yaw of 1.5 and a roll of -0.6.
  YawInput = stick.x * kYawGain;
  PitchInput = stick.y;
  RollInput = rollInput = -stick.x * kStickRollGain;
}

}  // namespace zelmar
