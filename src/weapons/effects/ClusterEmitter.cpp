/*
 * Keeps a fixed pool of copies and sends them out again and again instead of making new ones.
 * OnStart fills the pool with inactive copies and starts Emit, which wakes one at each interval
 * through Revive. OnFrame moves the active ones, ages them and switches them off, which makes them
 * free for Emit again. `_clusters` and `_clustersLifetime` share their indices and must grow
 * together.
 */
#include "weapons/effects/ClusterEmitter.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {

void ClusterEmitter::Describe(TypeInfo<ClusterEmitter>& type) {
  type.Field("Clusters", &ClusterEmitter::Clusters)
      .Field("MaxClusters", &ClusterEmitter::MaxClusters)
      .Field("ClusterAcceleration", &ClusterEmitter::ClusterAcceleration)
      .Field("SpawnRate", &ClusterEmitter::SpawnRate)
      .Field("LifeTime", &ClusterEmitter::LifeTime)
      .Field("Size", &ClusterEmitter::Size)
      .Field("Shape", &ClusterEmitter::Shape)
      .Field("_clusters", &ClusterEmitter::_clusters)
      .Field("_clustersLifetime", &ClusterEmitter::_clustersLifetime);
}

void ClusterEmitter::OnStart() {
  if (Clusters.empty()) return;
  for (int i = 0; i < MaxClusters; ++i) {
    const Ref<SceneObject>& original = Clusters[Random().Range(0, Clusters.Count())];
    const Ref<SceneObject> copy = Instantiate(original, Owner().Position(), Random().Rotation());
    copy->SetActive(false);
    copy->SetLocalScale(Vec3(Random().Range(Size.x, Size.y)));
    _clusters.push_back(copy);
    _clustersLifetime.push_back(0);
  }
  StartRoutine(Emit());
}

Routine ClusterEmitter::Emit() {
  while (true) {
    // The active flag is the only mark of a free copy. When all are out, this turn is skipped:
    // with a SpawnRate of 1 and a LifeTime of 10, about ten are out at once, and a smaller pool
    // leaves gaps.
    const auto waiting =
        std::ranges::find_if(_clusters, [](const Ref<SceneObject>& copy) { return !copy->IsActive(); });
    if (waiting != _clusters.end()) Revive(static_cast<int>(waiting - _clusters.begin()));
    co_await Seconds(SpawnRate);
  }
}

void ClusterEmitter::Revive(int cluster) {
  SceneObject& copy = *_clusters[cluster];
  // Projection takes out the part along the heading, so copies start on a disc across it. The
  // vector is at most 1 long: at length 0.5, a drawn distance of 40 puts the copy 20 away.
  const Vec3 across = ProjectOnPlane(Random().InsideUnitSphere(), Owner().Forward());
  const Vec3 position = Owner().Position() + across * Random().Range(Shape.x, Shape.y);
  copy.SetPose(position, Random().Rotation());
  copy.SetLocalScale(Vec3(Random().Range(Size.x, Size.y)));
  copy.SetActive(true);
  _clustersLifetime[cluster] = 0;
}

void ClusterEmitter::OnFrame() {
  for (int i = 0; i < _clusters.Count(); ++i) {
    SceneObject& copy = *_clusters[i];
    if (!copy.IsActive()) continue;
    // Used as a constant speed; nothing accumulates from frame to frame.
    copy.Move(Owner().Forward() * ClusterAcceleration * Time::Delta());
    if (_clustersLifetime[i] >= LifeTime) {
      copy.SetActive(false);
    } else {
      _clustersLifetime[i] += Time::Delta();
    }
  }
}

}  // namespace zelmar
