#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A screen that announces an objective and clears the sky of both sides.
class LevelObjective : public Component {
 public:
  static void Describe(TypeInfo<LevelObjective>& type);

  Event<> levelObjective;
  /// The scene's enemies and allies, found and switched off at the start.
  List<Ref<SceneObject>> EnemyJets, AllyJets;

 private:
  void OnEnable() override { levelObjective.Invoke(); }
  void OnStart() override;
};

}  // namespace zelmar
