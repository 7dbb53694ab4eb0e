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
      .Operation("TakeDamage", &Gunvard_Health::TakeDamage)
      .Operation("Explode", &Gunvard_Health::Explode);
}

void Gunvard_Health::Damage(SceneObject& object, float amount, const std::string& message) {
  const auto victim = object.GetComponent<Gunvard_Health>();
  if (!victim) return;
  victim->TakeDamage(amount);
  if (!message.empty()) object.SendMessage(message);
}

void Gunvard_Health::OnStart() {
  if (!healthBar) return;
  m_Bar = Instantiate(healthBar, Owner().Position(), Quat());
  if (!canvas) canvas = FindWithTag("World Canvas");
  m_Bar->SetParent(canvas, KeepPose::Local);
  m_BarWidthPerHealth = m_Bar->LocalScale().x / health;
}

void Gunvard_Health::OnFrame() {
  if (!m_Bar) return;
  m_Bar->SetPosition(Owner().Position() + healthBarOffset);
  if (const auto camera = Camera::Main()) m_Bar->SetRotation(camera->Owner().Rotation());
}

void Gunvard_Health::TakeDamage(float dmg) {
  LogError("Gunvard_Health.TakeDamage()");
  health -= dmg;
  if (health <= 0) Explode();
  if (!m_Bar) return;
  const Vec3 scale = m_Bar->LocalScale();
  m_Bar->SetLocalScale({m_BarWidthPerHealth * health, scale.y, scale.z});
}

void Gunvard_Health::Explode() {
  if (explossion) Instantiate(explossion, Owner().Position(), Quat());
  Destroy(destroyParent ? Owner().Parent() : Owner());
  if (m_Bar) Destroy(m_Bar);
}

}  // namespace zelmar
