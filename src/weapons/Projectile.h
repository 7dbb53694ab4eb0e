#pragma once

#include <optional>

#include "engine/core/List.h"
#include "engine/math/Color.h"
#include "engine/physics/Casts.h"
#include "engine/scene/Layers.h"
#include "weapons/health/LifeSystem.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

class Pool;
class RigidBody;

/// What bullets and missiles share. Their bodies touch nothing: each frame they cast along the way they have
/// come since the last one, so that no speed takes them through a target.
class Projectile : public PoolItem {
 public:
  /// What a hit looks like on some kinds of surface.
  struct ImpactEffectInfo {
    static void Describe(TypeInfo<ImpactEffectInfo>& type);

    /// The effect's pool, found on first use.
    Ref<Pool> EffectPool();

    Ref<PoolItem> effect;
    LayerMask hitMatchLayer;
    Ref<Pool> m_EffectPool;
  };

  static void Describe(TypeInfo<Projectile>& type);

  /// Puts the shooter's layer and the projectile's own back into `collisionDetectLayer`.
  void ResetCollisionDetectLayer();
  /// The tested path begins here.
  void CollisionDetectInit();

  LayerMask collisionDetectLayer = LayerMask::Everything();
  /// The point whose path is tested; the projectile itself when unset.
  Ref<SceneObject> collisionDetectPoint;
  /// Seconds from the launch.
  float autoDestroyTime = 0;

 protected:
  // Overrides call these.
  void OnCreate() override;
  void OnEnable() override;

  /// Keeps the projectile from hitting the shooter's side, or its own kind.
  void IgnoreLayerOf(const SceneObject& owner);
  /// Casts a ray, or a sphere of some radius, over the stretch since the last call.
  std::optional<CastHit> CastAlongPath(float radius = 0);
  bool IsTimeUp() const;
  /// Shows the stretch that the next cast will test, for this frame.
  void DrawPathToTest(Color color) const;

  /// Spawns the first of the effects that suits the surface, and returns its template.
  static Ref<PoolItem> ShowImpact(List<ImpactEffectInfo>& effects, const CastHit& hit);
  static void Damage(const CastHit& hit, EnmDeathCauses cause, int life);

  Ref<RigidBody> m_Rigidbody;
  float m_LaunchTime = 0;
  /// This flight has ended.
  bool m_DestroyLock = false;

 private:
  LayerMask OwnLayers() const;
  Vec3 DetectPosition() const;

  int m_OwnerLayer = 0;
  Vec3 m_PreviousPosition;
};

}  // namespace zelmar
