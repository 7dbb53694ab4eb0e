/*
 * Passes one call on to the registration function of each part of the game; main.cpp makes that
 * call before it builds an engine, so data read later can name these types.
 */
#include "app/GameTypes.h"

#include "ai/AiTypes.h"
#include "flight/FlightTypes.h"
#include "framework/FrameworkTypes.h"
#include "missions/MissionsTypes.h"
#include "missions/player/PlayerTypes.h"
#include "progress/ProgressTypes.h"
#include "services/ServicesTypes.h"
#include "weapons/WeaponsTypes.h"
#include "world/WorldTypes.h"

namespace zelmar {

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterWorldTypes();
  RegisterFlightTypes();
  RegisterPlayerTypes();
  RegisterServicesTypes();
  RegisterWeaponsTypes();
  RegisterAiTypes();
  RegisterMissionsTypes();
  RegisterProgressTypes();
}

}  // namespace zelmar
