#include "world/scenery/VerdexVehicleTrack.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
constexpr float kSearchRadius = 1000;
}

void VerdexVehicleTrack::Describe(TypeInfo<VerdexVehicleTrack>& type) {
  type.Field("var_point", &VerdexVehicleTrack::var_point)
      .Operation("Verdex_FindNearestNode", &VerdexVehicleTrack::Verdex_FindNearestNode)
      .Operation("Verdex_GetNextNode", &VerdexVehicleTrack::Verdex_GetNextNode);
}

Ref<SceneObject> VerdexVehicleTrack::Verdex_FindNearestNode(Ref<SceneObject> t0) const {
  Ref<SceneObject> nearest;
  if (!t0) return nearest;
  float least = kSearchRadius * kSearchRadius;
  for (const Ref<SceneObject>& point : var_point) {
    const float squared = SquaredLength(point->Position() - t0->Position());
    if (squared >= least) continue;
    least = std::trunc(squared);
    nearest = point;
  }
  return nearest;
}

Ref<SceneObject> VerdexVehicleTrack::Verdex_GetNextNode(Ref<SceneObject> t0) const {
  const int index = var_point.IndexOf(t0);
  return index < 0 ? nullptr : var_point[(index + 1) % var_point.Count()];
}

void VerdexVehicleTrack::OnStart() {
  for (const Ref<SceneObject>& point : var_point) point->SetActive(false);
}

}  // namespace zelmar
