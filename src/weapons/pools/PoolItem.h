#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Pool;

/// Base of everything that is recycled rather than destroyed: projectiles, effects, spawned fighters.
/// A copy is created and enabled once when its pool makes it, and enabled again at each reuse.
class PoolItem : public Component {
 public:
  static void Describe(TypeInfo<PoolItem>& type);

  /// Parks a new copy.
  void Initialize(std::string name, Ref<SceneObject> parent, Ref<Pool> pool);
  void Reuse(Vec3 position, Quat rotation);
  /// Gives the object back to its pool. One that was placed in the scene has none, and stays as it is.
  void Recycle();

  bool IsInPool() const { return m_IsInPool; }
  Ref<Pool> GetPool() const { return m_Pool; }

 private:
  friend class Pool;

  Ref<Pool> m_Pool;
  bool m_IsInPool = false;
  /// Differs from `m_IsInPool` only while the object is being switched on or off.
  bool m_Queued = false;
};

}  // namespace zelmar
