/*
 * Registers five places by name. The bullet and missile shooters' places each appear twice, as a
 * field and as a read-only value from a getter.
 */
#include "missions/player/PlayerSpawnPointsForEnemy.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void PlayerSpawnPointsForEnemy::Describe(TypeInfo<PlayerSpawnPointsForEnemy>& type) {
  using Self = PlayerSpawnPointsForEnemy;
  // The names with an underscore are the fields; those without it at the end of the chain return
  // the same references.
  type.Field("_enemyBulletShooterSpawnPoint", &Self::_enemyBulletShooterSpawnPoint)
      .Field("DummyEnemyBulletShooterSpawnPoint", &Self::DummyEnemyBulletShooterSpawnPoint)
      .Field("_enemyMissileShooterSpawnPoint", &Self::_enemyMissileShooterSpawnPoint)
      .Field("DummyEnemyMissileShooterSpawnPoint", &Self::DummyEnemyMissileShooterSpawnPoint)
      .Field("LastEnemyJetSpawnPoint", &Self::LastEnemyJetSpawnPoint)
      .ReadOnly("EnemyBulletShooterSpawnPoint", &Self::EnemyBulletShooterSpawnPoint)
      .ReadOnly("EnemyMissileShooterSpawnPoint", &Self::EnemyMissileShooterSpawnPoint);
}

}  // namespace zelmar
