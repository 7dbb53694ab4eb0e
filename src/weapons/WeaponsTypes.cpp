#include "weapons/WeaponsTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/PoolManager.h"

namespace zelmar {

void RegisterWeaponsTypes() {
  RegisterType<Pool>();
  RegisterType<PoolItem>();
  RegisterType<PoolManager>();
}

}  // namespace zelmar
