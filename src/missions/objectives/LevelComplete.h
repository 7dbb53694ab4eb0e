#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Raises its event once, when one of its own targets is gone and so is one of the scene's enemies.
class LevelComplete : public Component {
 public:
  static void Describe(TypeInfo<LevelComplete>& type);

  /// Takes stock of the scene's enemies again.
  void updateList();

  List<Ref<SceneObject>> toBeDestroyed_First;
  Event<> levelCompleteEvents;
  // Whether every one of the scene's enemies, and every one of the own targets, was there in the last frame.
  bool after_activeInHierarchy = true;
  bool first_activeInHierarchy = true;

 private:
  void OnStart() override { updateList(); }
  void OnFrame() override;

  List<Ref<SceneObject>> toBeDestoyed_After;
  bool lvlCompletedPanelShown = false;
};

}  // namespace zelmar
