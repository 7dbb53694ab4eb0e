#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class FlockHandler;
class NpcHandler;
class Swoop_FlyMovement;

/// An enemy jet that a flock flies. Each time that it is enabled it comes back to life.
class HangarAttackUnit : public Component {
 public:
  static void Describe(TypeInfo<HangarAttackUnit>& type);

  /// Begins to wander from where it is; the flock's random start point is not wanted.
  void Initialize(Ref<FlockHandler> flockHandler, Vec3 rangeValue, Vec3 randomStartPoint);
  /// The flock moves the unit; this does nothing.
  void StartMovement() {}

  Ref<NpcHandler> _npcHandler;
  Ref<Swoop_FlyMovement> _flyMovement;
  /// Found in the scene when unset.
  Ref<FlockHandler> _flockHandler;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RegisterUnit();
  void UnregisterUnit();
};

}  // namespace zelmar
