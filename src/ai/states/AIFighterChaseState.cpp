#include "ai/states/AIFighterChaseState.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void AIFighterChaseState::OnUpdate() {
  if (const auto target = m_Pilot.AIFighterAimSystem->Target()) FlyOnTailOf(*target, kFullThrottle);
}

}  // namespace zelmar
