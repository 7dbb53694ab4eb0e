/*
 * Passes damage to the root of whatever a particle hits, testing the tags on that root and not on
 * the part that was struck. Gunvard_Turret::AssignParticleTurrets fills in the tags and the amount
 * from the turret's own.
 */
#include "ai/turrets/Gunvard_ParticleTurret.h"

#include "ai/turrets/Gunvard_Health.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void Gunvard_ParticleTurret::Describe(TypeInfo<Gunvard_ParticleTurret>& type) {
  using Self = Gunvard_ParticleTurret;
  type.Field("enemyTag", &Self::enemyTag)
      .Field("secondaryEnemyTag", &Self::secondaryEnemyTag)
      .Field("shootSecondaryToo", &Self::shootSecondaryToo)
      .Field("damageAmount", &Self::damageAmount);
}

void Gunvard_ParticleTurret::OnParticleHit(SceneObject& object) {
  SceneObject& victim = object.Root();
  if (victim.HasTag(enemyTag)) Gunvard_Health::Damage(victim, damageAmount);
  if (shootSecondaryToo && victim.HasTag(secondaryEnemyTag)) Gunvard_Health::Damage(victim, damageAmount);
}

}  // namespace zelmar
