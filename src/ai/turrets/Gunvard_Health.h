#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// What a turret's rays, beams and own projectiles can damage. The game's units have a `LifeSystem` instead.
class Gunvard_Health : public Component {
 public:
  static void Describe(TypeInfo<Gunvard_Health>& type);

  /// Damages the object if it has such health, and then calls its operation `message`, if one is named.
  static void Damage(SceneObject& object, float amount, const std::string& message = {});
  void TakeDamage(float dmg);
  virtual void Explode();

  float health = 100;
  Ref<SceneObject> explossion;
  bool destroyParent = false;
  /// A template, whose copy follows the object and shrinks with its health; the copy takes its place at
  /// start.
  Ref<SceneObject> healthBar;
  /// Holds the bar; the object tagged "World Canvas" when unset.
  Ref<SceneObject> canvas;
  Vec3 healthBarOffset;
  // Taken at start when there is a bar: what it follows, the health it starts from, and its full width.
  Ref<SceneObject> target;
  float maxHealth = 0;
  float healthBarMaxWidth = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  /// `healthBar` is the copy now, not the template.
  bool m_HasBar = false;
};

}  // namespace zelmar
