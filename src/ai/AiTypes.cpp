/*
 * Registers the AI components for reflection by type: fighter systems, units, spawners, routes,
 * turrets and ambient movers. RegisterAiTypes() is a flat run of RegisterType calls with no state
 * of its own. What a type offers by name to data is listed in its Describe(), as FlockHandler's
 * does. A new component therefore needs its include above, its line in the function and a
 * Describe().
 */
#include "ai/AiTypes.h"

#include "ai/ambient/AnimatorHandler.h"
#include "ai/ambient/BackgroundAnimator.h"
#include "ai/ambient/FlockHandler.h"
#include "ai/ambient/FollowTarget.h"
#include "ai/ambient/HangarAttackUnit.h"
#include "ai/ambient/PlayRandomAudio.h"
#include "ai/ambient/RotateAroundTarget.h"
#include "ai/ambient/ShaderAnimator.h"
#include "ai/ambient/Swoop_FlyMovement.h"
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
#include "ai/turrets/Gunvard_Health.h"
#include "ai/turrets/Gunvard_OnEnableDisable.h"
#include "ai/turrets/Gunvard_ParticleTurret.h"
#include "ai/turrets/Gunvard_Projectile.h"
#include "ai/turrets/Gunvard_Turret.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "ai/units/ChopperHandler.h"
#include "ai/units/NpcHandler.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

// The types are given as template arguments alone, so a component left out of this list still
// compiles, and nothing here reports the omission.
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
  // Waypoint, like ObjectSpawner on the next line, has no include named after it. Its declaration
  // arrives through one of the other headers, so take care when trimming them.
  RegisterType<Waypoint>();
  RegisterType<ObjectSpawner>();
  RegisterType<RouteProgressTracker>();
  RegisterType<ChopperHandler>();
  RegisterType<Gunvard_Turret>();
  RegisterType<Gunvard_Projectile>();
  RegisterType<Gunvard_Health>();
  RegisterType<Gunvard_OnEnableDisable>();
  RegisterType<Gunvard_ParticleTurret>();
  RegisterType<FlockHandler>();
  // The settings inherited from SwoopMotion need no line here, because this type's Describe() adds
  // them through DescribeSettings().
  RegisterType<Swoop_FlyMovement>();
  RegisterType<HangarAttackUnit>();
  RegisterType<AnimatorHandler>();
  RegisterType<BackgroundAnimator>();
  RegisterType<FollowTarget>();
  RegisterType<PlayRandomAudio>();
  RegisterType<RotateAroundTarget>();
  RegisterType<ShaderAnimator>();
}

}  // namespace zelmar
