/*
 * Registers by name the input values and held-button flags that the derived input systems share;
 * the actions are not among them.
 */
#include "flight/input/FighterBaseInputSystem.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void FighterBaseInputSystem::Describe(TypeInfo<FighterBaseInputSystem>& type) {
  using Self = FighterBaseInputSystem;
  type.Field("SpeedControlInput", &Self::SpeedControlInput)
      .Field("YawInput", &Self::YawInput)
      .Field("PitchInput", &Self::PitchInput)
      .Field("RollInput", &Self::RollInput)
      .Field("fire", &Self::fire)
      .Field("isThrottlePressed", &Self::isThrottlePressed)
      .Field("isDeThrottlePressed", &Self::isDeThrottlePressed);
}

}  // namespace zelmar
