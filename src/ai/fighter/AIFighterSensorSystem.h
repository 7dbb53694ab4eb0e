#pragma once

#include <array>
#include <string>

#include "ai/fighter/ReusableSystem.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"
#include "framework/run/Constants.h"

namespace zelmar {

/// Warns a computer fighter of what it is about to hit, and of what is on its tail.
class AIFighterSensorSystem : public ReusableSystem, public ContactListener {
 public:
  static void Describe(TypeInfo<AIFighterSensorSystem>& type);

  bool SensesObstacle() const { return WillHitUnit || WillHitGround || IsHitSomething; }
  bool SensesPursuer() const { return WillBeAttack || WillBeAttackByMissile; }
  void ForgetObstacles() { WillHitUnit = WillHitGround = IsHitSomething = false; }
  /// Where to steer to get clear: away from a contact, back from the ground, or out past what is ahead.
  Vec3 GetAvoidHitPos() const;
  Vec3 GetAvoidHitGroundPos() const;
  Vec3 GetAvoidHitUnitPos() const;

  /// A point on the nose, from which everything is measured.
  Ref<SceneObject> detectStartPoint;
  float CheckUnitDistance = 50;
  float checkGroundDistance = 100;
  LayerMask avoidHitUnitLayer = LayerMask::Everything();
  LayerMask avoidHitGroundLayer = LayerMask::Everything();
  /// Seconds for which a contact is remembered.
  float avoidContinueHitMaxTime = 0.5f;

  std::string missileTag = Tags::Missile;
  List<std::string> hostileTags;
  float detectUnitRange = 250;

  bool WillHitUnit = false, WillHitGround = false, IsHitSomething = false;
  bool WillBeAttackByMissile = false, WillBeAttack = false;
  /// Where to get clear of the last contact.
  Vec3 IsHit_AvoidPos;

 private:
  void ResetSettings() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

  bool IsCloseBehind(const SceneObject& object) const;
  bool HasMissileBehind() const;
  bool HasHostileBehind() const;
  void AimFeelers();
  bool Feels(Vec3 direction, float distance, LayerMask layers) const;

  /// Ahead and around, in the order in which they are tried as ways out.
  std::array<Vec3, 5> m_AvoidHitUnit_CheckDirections;
  float m_AvoidContinueHitTimer = 0;
};

}  // namespace zelmar
