#include "ai/AiTypes.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/fighter/AIFighterMachineGunSystem.h"
#include "ai/fighter/AIFighterMissileSystem.h"
#include "ai/fighter/AIFighterSensorSystem.h"
#include "ai/routes/Route.h"
#include "ai/routes/RouteProgressTracker.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "ai/spawning/AIFighterSpawnerCounter.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "ai/units/NpcHandler.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void RegisterAiTypes() {
  RegisterType<AIFighterCenterControlSystem>();
  RegisterType<AIFighterFlightSystem>();
  RegisterType<AIFighterAimSystem>();
  RegisterType<AIFighterSensorSystem>();
  RegisterType<AIFighterMachineGunSystem>();
  RegisterType<AIFighterMissileSystem>();
  RegisterType<AIFighterLifeSystem>();
  RegisterType<NpcHandler>();
  RegisterType<AIFighterSpawner>();
  RegisterType<AIFighterSpawnerCounter>();
  RegisterType<Route>();
  RegisterType<Waypoint>();
  RegisterType<RouteProgressTracker>();
}

}  // namespace zelmar
