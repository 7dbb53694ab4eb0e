#pragma once

#include "ai/spawning/AIFighterSpawner.h"

namespace zelmar {

/// Says, once, that all the spawners of one side have run out. It watches those active when it starts.
class AIFighterSpawnerCounter : public Component {
 public:
  static void Describe(TypeInfo<AIFighterSpawnerCounter>& type);

  AIFighterSpawner::AIFaction faction = AIFighterSpawner::AIFaction::Enemy;
  Event<> allSpawnerRoundIsEndEvent;

 private:
  void OnStart() override;
  void OnFrame() override;

  List<Ref<AIFighterSpawner>> m_SpawnerList;
  bool m_AllSpawnerRoundIsEndEventLock = false;
};

}  // namespace zelmar
