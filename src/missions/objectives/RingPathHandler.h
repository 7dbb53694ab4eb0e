#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Points at the next of the first level's four rings, and wins the level when the scene has counted them.
class RingPathHandler : public Component {
 public:
  static void Describe(TypeInfo<RingPathHandler>& type);

  List<Ref<SceneObject>> waypoints;
  Ref<SceneObject> pointer;
  /// Rings passed.
  int count = 0;

 private:
  void OnFrame() override;

  bool missionPassed = false;
};

}  // namespace zelmar
