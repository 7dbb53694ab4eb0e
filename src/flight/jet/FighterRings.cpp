// Guides the jet through the rings of the first campaign level and of the tutorial.

#include "engine/audio/AudioClip.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/run/Constants.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/GameManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "progress/audio/SoundManager.h"

namespace zelmar {

// A ring counts as passed when the jet leaves its trigger. The disabled collider marks it as
// counted: a further exit from it fails the first check, so `count` rises once for it.
void FighterCenterControlSystem::OnTriggerExit(Collider& other) {
  SceneObject& ring = other.Owner();
  if (!ring.HasTag(Tags::WayPoint) || !other.IsEnabled()) return;
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->checkpoint);
  other.SetEnabled(false);
  ring.SetActive(false);
  m_PassedRings.push_back(ring);
  ++count;
}

void FighterCenterControlSystem::CheckWaypointLevel() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return;
  if (!game->IsWaypointLevelRunning()) return pointer->SetActive(false);

  // The exchange runs only when no ring is left, and from the second time on it yields true, so
  // repeated checks report the success once.
  if (!PointAtNextRing() && !std::exchange(missionPassed, true)) missionManager->MissileSuccess();
}

void FighterCenterControlSystem::CheckRingPathLevel() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance;
  if (!tutorial || !SO_Scenes::Instance()->Tutorial->IsActive()) return;
  if (!tutorial->IsRingPathOn) return pointer->SetActive(false);

  if (!PointAtNextRing() && !std::exchange(_ringsPathCompleted, true)) tutorial->TryToShowNextTutorialStep();
}

// Decides by number alone: with three waypoints, a `count` of 3 hides the pointer and ends the
// path.
bool FighterCenterControlSystem::PointAtNextRing() {
  const bool ringsLeft = count < waypoints.Count();
  pointer->SetActive(ringsLeft);
  if (!ringsLeft) return false;

  // Rings may be passed in any order. After the second of three, the pointer still aims at the
  // first, the earliest in the list that is not in `m_PassedRings`.
  const auto isAhead = [this](const Ref<SceneObject>& ring) { return !m_PassedRings.Contains(ring); };
  if (const auto next = std::ranges::find_if(waypoints, isAhead); next != waypoints.end())
    pointer->LookAt((*next)->Position(), kForward);
  return true;
}

}  // namespace zelmar
