/*
 * Turns a pointer towards the next ring while the waypoint level runs, and reports success once
 * count, which other code raises, reaches four.
 */
#include "missions/objectives/RingPathHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/GameManager.h"

namespace zelmar {
namespace {
constexpr int kRingCount = 4;
}

void RingPathHandler::Describe(TypeInfo<RingPathHandler>& type) {
  type.Field("waypoints", &RingPathHandler::waypoints)
      .Field("pointer", &RingPathHandler::pointer)
      .Field("count", &RingPathHandler::count);
}

void RingPathHandler::OnFrame() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return;
  const bool running = game->IsWaypointLevelRunning();
  pointer->SetActive(running && count < kRingCount);
  if (!running || missionPassed) return;
  // Keeps the index within 0 to 3, so waypoints needs at least four entries.
  if (count < kRingCount) return pointer->LookAt(waypoints[count]->Position());
  // Set first, so that success is reported only once.
  missionPassed = true;
  game->missionManager->MissileSuccess();
}

}  // namespace zelmar
