/*
 * Hands out copies of a template and takes them back through a queue, so that objects are reused.
 * Initialize has to come first, since it stores the template that MakeCopy instantiates.
 * SpawnPoolItem takes copies from the front, and PoolItem::Recycle puts them at the back through
 * Enqueue.
 */
#include "weapons/pools/Pool.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

void Pool::Describe(TypeInfo<Pool>& type) {
  type.Operation("Initialize", &Pool::Initialize)
      .Operation("SpawnPoolItem", &Pool::SpawnPoolItem)
      .Operation("PoolOnDestroy", &Pool::PoolOnDestroy);
}

void Pool::Initialize(Ref<SceneObject> original, int preloadAmount) {
  if (m_IsInitialized) return LogError("{} has already been initialized", Name());
  m_Template = original;
  for (int i = 0; i < preloadAmount; ++i) Enqueue(MakeCopy());
  m_IsInitialized = true;
}

Ref<SceneObject> Pool::SpawnPoolItem(Vec3 position, Quat rotation) {
  // A parked copy can still be caught by a destruction that was ordered while it was live.
  while (!m_ObjectQueue.empty() && !m_ObjectQueue.front()) m_ObjectQueue.pop_front();
  if (m_ObjectQueue.empty()) Enqueue(MakeCopy());

  PoolItem& item = *m_ObjectQueue.front();
  m_ObjectQueue.pop_front();
  // Cleared before Reuse, so that a Recycle made during the enable calls can queue the copy again
  // instead of being refused as a repeat.
  item.m_Queued = false;
  item.Reuse(position, rotation);
  return item.Owner();
}

// m_IsInitialized stays set, so Initialize still refuses this pool afterwards.
void Pool::PoolOnDestroy() {
  m_Template = {};
  m_HitstoryCounter = 0;
  for (const Ref<PoolItem>& item : std::exchange(m_ObjectQueue, {})) {
    if (item) Destroy(item->Owner());
  }
}

PoolItem& Pool::MakeCopy() {
  const Ref<SceneObject> copy = Instantiate(m_Template);
  PoolItem& item = *copy->GetComponent<PoolItem>();
  item.Initialize(copy->Name() + std::to_string(++m_HitstoryCounter), Owner(), this);
  return item;
}

void Pool::Enqueue(PoolItem& item) {
  // Marks and tests in one step, so a copy that is already queued gets no second entry.
  if (!std::exchange(item.m_Queued, true)) m_ObjectQueue.emplace_back(item);
}

}  // namespace zelmar
