/*
 * Moves a pooled object between its parked state, inactive under the pool, and its live state in
 * the scene. Initialize leaves m_Queued alone, because Pool sets it when it enqueues the new copy.
 */
#include "weapons/pools/PoolItem.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"
#include "weapons/pools/Pool.h"

namespace zelmar {

void PoolItem::Describe(TypeInfo<PoolItem>& type) {
  type.ReadOnly("IsInPool", &PoolItem::IsInPool)
      .ReadOnly("Pool", &PoolItem::GetPool)
      .Operation("Recycle", &PoolItem::Recycle)
      .Operation("Reuse", &PoolItem::Reuse);
}

void PoolItem::Initialize(std::string name, Ref<SceneObject> parent, Ref<Pool> pool) {
  Owner().SetName(std::move(name));
  Owner().SetParent(parent);
  m_Pool = pool;
  Owner().SetActive(false);
  m_IsInPool = true;
}

// The pose comes first, so that the enable calls already see it.
void PoolItem::Reuse(Vec3 position, Quat rotation) {
  Owner().SetPose(position, rotation);
  Owner().SetParent({});
  Owner().SetActive(true);
  // Normally false here. If an enable call has already recycled the object, m_Queued is true again
  // and the object must go on counting as parked.
  m_IsInPool = m_Queued;
}

void PoolItem::Recycle() {
  if (!m_Pool) return;
  if (m_Queued) return LogError("This poolItem has already been recycle !");
  Owner().SetParent(m_Pool->Owner());
  // Set before the object is switched off, so that the disable calls already see it as parked.
  m_IsInPool = true;
  Owner().SetActive(false);
  m_Pool->Enqueue(*this);
}

}  // namespace zelmar
