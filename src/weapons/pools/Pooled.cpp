/*
 * Shortcuts from a template to its pool or to a live copy; they need a PoolManager in the scene,
 * since the instance is used without a test.
 */
#include "weapons/pools/Pooled.h"

#include "engine/scene/SceneObject.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/PoolManager.h"

namespace zelmar {

Ref<Pool> PoolOf(Ref<PoolItem> original) {
  return original ? PoolManager::GetInstance()->GetPool_AutoCreate(original) : nullptr;
}

Ref<SceneObject> SpawnPooled(Ref<PoolItem> original, Vec3 position, Quat rotation) {
  return original ? PoolOf(original)->SpawnPoolItem(position, rotation) : nullptr;
}

Ref<SceneObject> SpawnPooled(Ref<Pool>& pool, Ref<PoolItem> original, Vec3 position, Quat rotation) {
  // Once a pool is kept, `original` is no longer looked at, so one variable should serve one
  // template.
  if (!pool) pool = PoolOf(original);
  return pool ? pool->SpawnPoolItem(position, rotation) : nullptr;
}

}  // namespace zelmar
