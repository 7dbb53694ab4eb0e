#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace zelmar {

class Pool;
class PoolItem;

/// The scene's pools, one for each template, as children of this object.
class PoolManager : public Component {
 public:
  /// A template to preload.
  struct PoolItemInfo {
    static void Describe(TypeInfo<PoolItemInfo>& type);

    Ref<PoolItem> poolItem;
    int initNum = 0;
  };

  static void Describe(TypeInfo<PoolManager>& type);
  /// Unset in a scene without one.
  static Ref<PoolManager> GetInstance();

  /// A new pool is preloaded with `poolCount` copies, or `autoPreloadNum` when that is negative.
  Ref<Pool> GetPool_AutoCreate(Ref<PoolItem> original, int poolCount = -1);
  bool HasPool(Ref<PoolItem> original) const { return m_PoolsDictionary.contains(original); }
  Ref<Pool> GetPool(Ref<PoolItem> original) const;

  /// Preloads every entry of `poolItemInfoList`; runs at creation.
  void InitializePoolManager();
  void RegistPoolToPoolsDictionary(Ref<PoolItem> original, Ref<Pool> pool);
  void UnRegistPoolFromPoolsDictionary(Ref<PoolItem> original);

  /// These call in the live copies and destroy them along with the parked ones.
  void DestroyPool(Ref<PoolItem> original);
  void DestroyAllPools();

  List<PoolItemInfo> poolItemInfoList;
  int autoPreloadNum = 10;

 private:
  void OnCreate() override;

  Ref<Pool> CreatePool(Ref<PoolItem> original, int count);

  static inline Ref<PoolManager> ms_Instance;
  std::map<Ref<PoolItem>, Ref<Pool>> m_PoolsDictionary;
};

}  // namespace zelmar
