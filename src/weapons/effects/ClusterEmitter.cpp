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
      .Field("Shape", &ClusterEmitter::Shape);
}

void ClusterEmitter::OnStart() {
  if (Clusters.empty()) return;
  for (int i = 0; i < MaxClusters; ++i) {
    m_Clusters.push_back({Instantiate(Clusters[Random().Range(0, Clusters.Count())])});
    m_Clusters.back().object->SetActive(false);
  }
  StartRoutine(Emit());
}

Routine ClusterEmitter::Emit() {
  while (true) {
    const auto waiting =
        std::ranges::find_if(m_Clusters, [](const Cluster& c) { return !c.object->IsActive(); });
    if (waiting != m_Clusters.end()) Revive(*waiting);
    co_await Seconds(SpawnRate);
  }
}

void ClusterEmitter::Revive(Cluster& cluster) {
  const Vec3 across = ProjectOnPlane(Random().InsideUnitSphere(), Owner().Forward());
  const Vec3 position = Owner().Position() + across * Random().Range(Shape.x, Shape.y);
  cluster.object->SetPose(position, Random().Rotation());
  cluster.object->SetLocalScale(Vec3(Random().Range(Size.x, Size.y)));
  cluster.object->SetActive(true);
  cluster.age = 0;
}

void ClusterEmitter::OnFrame() {
  for (Cluster& cluster : m_Clusters) {
    if (!cluster.object->IsActive()) continue;
    cluster.object->Move(Owner().Forward() * ClusterAcceleration * Time::Delta());
    cluster.object->SetActive(cluster.age < LifeTime);
    cluster.age += Time::Delta();
  }
}

}  // namespace zelmar
