#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Sends a fixed set of objects, such as clouds or debris, drifting along its +z one after another.
class ClusterEmitter : public Component {
 public:
  static void Describe(TypeInfo<ClusterEmitter>& type);

  /// Templates to pick from.
  List<Ref<SceneObject>> Clusters;
  /// The copies made at the start, and the age of each, in the same order.
  List<Ref<SceneObject>> _clusters;
  List<float> _clustersLifetime;
  int MaxClusters = 0;
  /// Units a second.
  float ClusterAcceleration = 0;
  /// Seconds between two appearances, and of each one.
  float SpawnRate = 0, LifeTime = 0;
  /// The least and the greatest scale, and distance from the emitter.
  Vec2 Size, Shape;

 private:
  void OnStart() override;
  void OnFrame() override;

  Routine Emit();
  void Revive(int cluster);
};

}  // namespace zelmar
