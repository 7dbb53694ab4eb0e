#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Turns the hits of its object's particles into damage.
class Gunvard_ParticleTurret : public Component, public ContactListener {
 public:
  static void Describe(TypeInfo<Gunvard_ParticleTurret>& type);

  std::string enemyTag, secondaryEnemyTag;
  bool shootSecondaryToo = false;
  float damageAmount = 0;

 private:
  void OnParticleHit(SceneObject& object) override;
};

}  // namespace zelmar
