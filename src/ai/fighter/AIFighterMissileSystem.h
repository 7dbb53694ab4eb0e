#pragma once

#include <optional>

#include "ai/fighter/ReusableSystem.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace zelmar {

class AIFighterCenterControlSystem;
class FighterFlaresSystem;
class Missile;
class Pool;
class PoolItem;

/// A computer fighter's missile mounts, which reload from a stock.
class AIFighterMissileSystem : public ReusableSystem {
 public:
  struct MissileInfo {
    static void Describe(TypeInfo<MissileInfo>& type);

    Ref<SceneObject> mountPoint;
    Ref<Missile> MissileObject;
    /// Seconds left.
    float ReloadTimer = 0;
    bool CanReload = false;
  };

  static void Describe(TypeInfo<AIFighterMissileSystem>& type);

  bool IfMissileHasBeenLoaded(int missileIndex) const;
  std::optional<int> FirstLoadedMount() const;
  void LaunchMissile(int missileIndex, Ref<SceneObject> target);
  /// Those on the mounts included.
  int MissilesLeft() const { return m_MissileCurrentNum; }
  bool IsFiringAllowed() const { return _isFiringAllowed; }

  bool _isFiringAllowed = true;
  List<MissileInfo> missileInfoArray;
  Ref<PoolItem> missileTemplate;
  bool missileInfinite = false;
  int missileNum = 100;
  float missileReloadTime = 6;

 private:
  void OnStart() override;
  void ResetSettings() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void LoadMissile(MissileInfo& mount);
  static void UnloadMissile(MissileInfo& mount);

  Ref<FighterFlaresSystem> m_PlayerFlares;
  Ref<Pool> m_MissilePool;
  /// Found at start; its difficulty sets the missiles' damage.
  Ref<AIFighterCenterControlSystem> aIFighterCenterControlSystem;
  int m_MissileCurrentNum = 0;
  /// Measured at every physics step and handed to each missile launched.
  Vec3 m_FighterCurrentVelocity, m_FighterPreviousFramePos;
};

}  // namespace zelmar
