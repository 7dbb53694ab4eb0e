#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Drops a flare at each of its points whenever it is enabled.
class FlaresHandler : public Component {
 public:
  static void Describe(TypeInfo<FlaresHandler>& type);

  Ref<SceneObject> _flareGo;
  Ref<SceneObject> _flareSpawnPointsHolder;
  List<Ref<SceneObject>> _flareSpawnPoints;

 private:
  void OnEnable() override;
};

}  // namespace zelmar
