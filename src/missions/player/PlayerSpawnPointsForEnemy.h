#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Places that travel with the player's jet, at which the tutorial sets down its enemies.
class PlayerSpawnPointsForEnemy : public Component {
 public:
  static void Describe(TypeInfo<PlayerSpawnPointsForEnemy>& type);

  Ref<SceneObject> EnemyBulletShooterSpawnPoint() const { return _enemyBulletShooterSpawnPoint; }
  Ref<SceneObject> EnemyMissileShooterSpawnPoint() const { return _enemyMissileShooterSpawnPoint; }

  Ref<SceneObject> _enemyBulletShooterSpawnPoint;
  Ref<SceneObject> DummyEnemyBulletShooterSpawnPoint;
  Ref<SceneObject> _enemyMissileShooterSpawnPoint;
  Ref<SceneObject> DummyEnemyMissileShooterSpawnPoint;
  Ref<SceneObject> LastEnemyJetSpawnPoint;
};

}  // namespace zelmar
