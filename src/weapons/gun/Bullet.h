#pragma once

#include "weapons/Projectile.h"

namespace zelmar {

/// The round of every gun in the game. Take one from its pool at the muzzle and call `OpenFire` at once.
class Bullet : public Projectile {
 public:
  enum class CollisionDetectType { Raycast, SphereCast };

  static void Describe(TypeInfo<Bullet>& type);

  Bullet() { autoDestroyTime = 3; }

  /// Leaves along its own +z, at `speed` more than the shooter's velocity.
  void OpenFire(Ref<SceneObject> owner, Vec3 baseVelocity);
  void BulletDestroy();
  /// Gives the bullet back once its time is up.
  void AutoDestroyUpdate();
  /// Tests the stretch flown since the last frame, and ends the flight at the first hit.
  void CollisionDetectUpdate();

  CollisionDetectType collisionDetectType = CollisionDetectType::Raycast;
  float collisionDetectSphereCastRadius = 1;
  /// Draws each tested stretch as a blue line.
  bool debugDraw = false;
  float speed = 300;
  int hitDamage = 2;
  List<ImpactEffectInfo> impactEffectInfoArray;

 private:
  void OnFrame() override;
};

}  // namespace zelmar
