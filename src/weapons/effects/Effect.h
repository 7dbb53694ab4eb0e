#pragma once

#include "engine/core/List.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

class ParticleSystem;

/// A flash, impact or explosion that goes back to its pool when its particles have died.
class Effect : public PoolItem {
 private:
  void OnCreate() override;
  void OnFrame() override;

  List<Ref<ParticleSystem>> m_ParticleSystemArray;
};

}  // namespace zelmar
