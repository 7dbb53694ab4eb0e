#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A closed loop of way points for ground vehicles.
class VerdexVehicleTrack : public Component {
 public:
  static void Describe(TypeInfo<VerdexVehicleTrack>& type);

  /// None when all are 1000 units away or more, or when there is no object to measure from.
  Ref<SceneObject> Verdex_FindNearestNode(Ref<SceneObject> t0) const;
  /// None when the object is not one of the points.
  Ref<SceneObject> Verdex_GetNextNode(Ref<SceneObject> t0) const;

  List<Ref<SceneObject>> var_point;

 private:
  void OnStart() override;
};

}  // namespace zelmar
