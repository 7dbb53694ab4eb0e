/*
 * Keeps an object's health, explodes it when none is left and shows the rest on an optional bar.
 * At start the bar's template is swapped for a copy, which each frame follows the object and each
 * hit rescales. Without a bar, damage and explosion work just the same.
 */
#include "ai/turrets/Gunvard_Health.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace zelmar {

void Gunvard_Health::Describe(TypeInfo<Gunvard_Health>& type) {
  type.Field("health", &Gunvard_Health::health)
      .Field("explossion", &Gunvard_Health::explossion)
      .Field("destroyParent", &Gunvard_Health::destroyParent)
      .Field("healthBar", &Gunvard_Health::healthBar)
      .Field("canvas", &Gunvard_Health::canvas)
      .Field("healthBarOffset", &Gunvard_Health::healthBarOffset)
      .Field("target", &Gunvard_Health::target)
      .Field("maxHealth", &Gunvard_Health::maxHealth)
      .Field("healthBarMaxWidth", &Gunvard_Health::healthBarMaxWidth)
      .Operation("TakeDamage", &Gunvard_Health::TakeDamage)
      .Operation("Explode", &Gunvard_Health::Explode);
}

void Gunvard_Health::Damage(SceneObject& object, float amount, const std::string& message) {
  const auto victim = object.GetComponent<Gunvard_Health>();
  if (!victim) return;
  victim->TakeDamage(amount);
  // Sent after the damage, even when that hit used up the last health.
  if (!message.empty()) object.SendMessage(message);
}

void Gunvard_Health::OnStart() {
  if (!healthBar) return;
  target = Owner();
  healthBar = Instantiate(healthBar, Owner().Position(), Quat());
  if (!canvas) canvas = FindWithTag("World Canvas");
  healthBar->SetParent(canvas, KeepPose::Local);
  // Whatever health the object has at start counts as a full bar.
  maxHealth = health;
  healthBarMaxWidth = healthBar->LocalScale().x;
  m_HasBar = true;
}

void Gunvard_Health::OnFrame() {
  if (!m_HasBar || !healthBar) return;
  // The offset is added in world space, so the bar does not swing round as the object turns.
  if (target) healthBar->SetPosition(target->Position() + healthBarOffset);
  if (const auto camera = Camera::Main()) healthBar->SetRotation(camera->Owner().Rotation());
}

void Gunvard_Health::TakeDamage(float dmg) {
  LogError("Gunvard_Health.TakeDamage()");
  health -= dmg;
  if (health <= 0) Explode();
  if (!m_HasBar || !healthBar) return;
  // A bar that started from no health at all has nothing to shrink from.
  const float share = maxHealth > 0 ? health / maxHealth : 0;
  const Vec3 scale = healthBar->LocalScale();
  // Only the width shrinks: with 100 health at start and a full width of 2, a hit of 25 leaves
  // 0.75 * 2 = 1.5.
  healthBar->SetLocalScale({healthBarMaxWidth * share, scale.y, scale.z});
}

void Gunvard_Health::Explode() {
  if (explossion) Instantiate(explossion, Owner().Position(), Quat());
  Destroy(destroyParent ? Owner().Parent() : Owner());
  // The bar hangs below the canvas, not the object, so it has to be destroyed separately. The flag
  // keeps the template from being destroyed in its place.
  if (m_HasBar && healthBar) Destroy(healthBar);
}

}  // namespace zelmar
