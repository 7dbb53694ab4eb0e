/*
 * Keeps a dictionary from templates to their pools, and makes, finds and dismantles those pools.
 * At creation it becomes the shared instance and preloads the listed templates; later ones get
 * their pool on first demand through GetPool_AutoCreate. Both paths end in CreatePool, which
 * expects the caller to have checked HasPool.
 */
#include "weapons/pools/PoolManager.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {
namespace {

std::string PoolName(Ref<PoolItem> original) { return original->Name() + " Pool"; }

void Dismantle(Ref<Pool> pool) {
  if (!pool) return;
  // Recycling puts the live copies into the pool's queue, and PoolOnDestroy then destroys whatever
  // is queued. In the other order the live ones would be left behind.
  for (const Ref<PoolItem>& item : FindComponents<PoolItem>()) {
    if (item && item->GetPool() == pool && !item->IsInPool()) item->Recycle();
  }
  pool->PoolOnDestroy();
  Destroy(pool->Owner());
}

}  // namespace

void PoolManager::PoolItemInfo::Describe(TypeInfo<PoolItemInfo>& type) {
  type.Field("poolItem", &PoolItemInfo::poolItem).Field("initNum", &PoolItemInfo::initNum);
}

void PoolManager::Describe(TypeInfo<PoolManager>& type) {
  type.Field("poolItemInfoList", &PoolManager::poolItemInfoList)
      .Field("autoPreloadNum", &PoolManager::autoPreloadNum)
      .Operation("InitializePoolManager", &PoolManager::InitializePoolManager)
      .Operation("HasPool", &PoolManager::HasPool)
      .Operation("RegistPoolToPoolsDictionary", &PoolManager::RegistPoolToPoolsDictionary)
      .Operation("UnRegistPoolFromPoolsDictionary", &PoolManager::UnRegistPoolFromPoolsDictionary)
      .Operation("GetPool", &PoolManager::GetPool)
      .Operation("GetPool_AutoCreate", &PoolManager::GetPool_AutoCreate)
      .Operation("DestroyPool", &PoolManager::DestroyPool)
      .Operation("DestroyAllPools", &PoolManager::DestroyAllPools);
}

Ref<PoolManager> PoolManager::GetInstance() {
  // While no manager is found, the search is repeated at each call.
  if (!ms_Instance) ms_Instance = FindComponent<PoolManager>();
  return ms_Instance;
}

void PoolManager::OnCreate() {
  ms_Instance = this;
  InitializePoolManager();
}

void PoolManager::InitializePoolManager() {
  for (const PoolItemInfo& entry : poolItemInfoList) {
    if (HasPool(entry.poolItem)) {
      LogError("PoolManager has already created the Pool which name is : {}", PoolName(entry.poolItem));
    } else {
      CreatePool(entry.poolItem, entry.initNum);
    }
  }
}

Ref<Pool> PoolManager::GetPool_AutoCreate(Ref<PoolItem> original, int poolCount) {
  if (!HasPool(original)) {
    // The list records the default preload, whatever this pool was given.
    poolItemInfoList.push_back({original, autoPreloadNum});
    // Zero is a valid count and gives an empty pool; only a negative one selects the default. With
    // autoPreloadNum at 10, -1 preloads 10 copies. The count has no effect once the template has a
    // pool.
    return CreatePool(original, poolCount < 0 ? autoPreloadNum : poolCount);
  }
  // A Pool component on the template's own object goes before the one in the dictionary.
  const Ref<Pool> own = original->Owner().GetComponent<Pool>();
  return own ? own : GetPool(original);
}

void PoolManager::RegistPoolToPoolsDictionary(Ref<PoolItem> original, Ref<Pool> pool) {
  // emplace keeps the earlier pool if the template is already registered, so a second registration
  // changes nothing.
  m_PoolsDictionary.emplace(original, pool);
}

void PoolManager::UnRegistPoolFromPoolsDictionary(Ref<PoolItem> original) {
  if (m_PoolsDictionary.erase(original) == 0) {
    LogError("UnRegist():There is no named {} in m_PoolsDictionary", PoolName(original));
  }
}

Ref<Pool> PoolManager::GetPool(Ref<PoolItem> original) const {
  if (HasPool(original)) return m_PoolsDictionary.at(original);
  LogError("GetPool():There is no named {} in m_PoolsDictionary", PoolName(original));
  return {};
}

void PoolManager::DestroyPool(Ref<PoolItem> original) {
  const Ref<Pool> pool = GetPool(original);
  if (!pool) return LogError("The Pool has already been destroy which name is : {}", PoolName(original));
  Dismantle(pool);
  // The entry goes last, so code that runs while the live copies are switched off can still look
  // the pool up.
  UnRegistPoolFromPoolsDictionary(original);
}

void PoolManager::DestroyAllPools() {
  // The dictionary is emptied before the first pool goes, so a pool that is created meanwhile gets
  // a fresh entry and is not part of this loop.
  for (const auto& [original, pool] : std::exchange(m_PoolsDictionary, {})) Dismantle(pool);
}

Ref<Pool> PoolManager::CreatePool(Ref<PoolItem> original, int count) {
  const Ref<Pool> pool = Spawn(PoolName(original), Owner())->AddComponent<Pool>();
  // Registered before the preload, so that a lookup of the same template while its copies are
  // being created finds this pool and does not make a second one.
  RegistPoolToPoolsDictionary(original, pool);
  pool->Initialize(original->Owner(), count);
  return pool;
}

}  // namespace zelmar
