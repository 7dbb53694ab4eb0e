#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Counts the destroyed targets below it. When all are down it exposes the targets that they protected,
/// or brings on what follows.
class SpawnSequencer : public Component {
 public:
  static void Describe(TypeInfo<SpawnSequencer>& type);

  /// Counts one more, and then does as `TargetsDestroyed`.
  void TargetDestroyed();
  /// Moves on if the count is exactly complete.
  void TargetsDestroyed();

  /// The targets that count.
  List<Ref<SceneObject>> childs;
  /// Further targets, which remote configuration may switch on.
  List<Ref<SceneObject>> _remoteConfigTargets;
  /// With `changeParentTag`, these cannot be hit until the others are down.
  List<Ref<SceneObject>> Parent;
  bool changeParentTag = false;
  bool parentTagToAlly = false;
  /// Hidden until the targets, protected ones included, are gone.
  List<Ref<SceneObject>> toSpawn;
  Event<> _onAllTargetsDestroyed;

  int totalTargetsDestroyed = 0;
  bool allTargetsDestroyed = false;
  /// Some parent is still in the scene, as of the last frame.
  bool ParentActiveInHierarchy = true;

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetParentsHittable(bool hittable);

  int totalTargets = 0;
  bool ParentTagChanged = false;
  bool allSpawnedOnce = false;
};

}  // namespace zelmar
