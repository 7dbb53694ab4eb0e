#pragma once

#include <deque>

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace zelmar {

class PoolItem;

/// The parked copies of one template. It makes another whenever all are in use.
class Pool : public Component {
 public:
  static void Describe(TypeInfo<Pool>& type);

  /// The template's top object must carry a `PoolItem`.
  void Initialize(Ref<SceneObject> original, int preloadAmount);
  /// Takes the copy that has been parked longest and puts it in the scene, active and without a parent.
  Ref<SceneObject> SpawnPoolItem(Vec3 position, Quat rotation);
  /// Forgets the template and destroys the parked copies.
  void PoolOnDestroy();

  const std::deque<Ref<PoolItem>>& ObjectQueue() const { return m_ObjectQueue; }

 private:
  friend class PoolItem;

  PoolItem& MakeCopy();
  void Enqueue(PoolItem& item);

  Ref<SceneObject> m_Template;
  std::deque<Ref<PoolItem>> m_ObjectQueue;
  int m_HitstoryCounter = 0;
  bool m_IsInitialized = false;
};

}  // namespace zelmar
