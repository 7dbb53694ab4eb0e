#pragma once

#include "weapons/effects/ITrailEffect.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

/// A trail that stays for a while after it has been let go. The other trails build on it.
class TrailLine : public PoolItem, public ITrailEffect {
 public:
  static void Describe(TypeInfo<TrailLine>& type);

  void Attach(Ref<SceneObject> parent) override;
  void Detach() override;

  /// Seconds.
  float recycleTime = 2;

 protected:
  // Overrides call these.
  void OnEnable() override;
  void OnFrame() override;

 private:
  float m_RecycleTimer = 0;
};

}  // namespace zelmar
