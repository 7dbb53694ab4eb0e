#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Raises its event once, when all of its targets are gone. Without targets it never does.
class LevelSuccessTrigger : public Component {
 public:
  static void Describe(TypeInfo<LevelSuccessTrigger>& type);

  List<Ref<SceneObject>> ToDestroy;
  /// How many targets there were at the start.
  int totalGameObjs = 0;
  Event<> toDo;

 private:
  void OnStart() override { totalGameObjs = ToDestroy.Count(); }
  void OnFrame() override;

  bool gameEnded = false;
};

}  // namespace zelmar
