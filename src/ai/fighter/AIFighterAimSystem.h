#pragma once

#include <string>

#include "ai/fighter/ReusableSystem.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace zelmar {

class AIFighterCenterControlSystem;
class FighterFlaresSystem;

/// A computer fighter's eyes: picks a target in view, and keeps it for as long as it stays there.
class AIFighterAimSystem : public ReusableSystem {
 public:
  struct SingleTargetStateInfo {
    Ref<SceneObject> target;
    bool isTargetInFireGunRange = false;
    bool isTargetInMissileAttackRange = false;
    /// Which of the objects in sight is taken next.
    int currentTargetIndex = 0;
  };

  static void Describe(TypeInfo<AIFighterAimSystem>& type);

  Ref<SceneObject> Target() const { return singleTargetStateInfo.target; }
  void UnlockSingleTarget();
  /// Sees, and shoots, as far as the pilot's difficulty allows.
  void AttackDistance();
  void SwitchTarget();

  /// Where it looks from, along +z.
  Ref<SceneObject> aimSystemTransform;
  List<std::string> attackTargetTagArray;
  /// Keeps the target when that passes out of view.
  bool hasGroundTarget = false;

  // With a pilot set here, an enemy takes the first three distances from its difficulty.
  Ref<zelmar::AIFighterCenterControlSystem> AIFighterCenterControlSystem;
  float sightViewDistance = 1000;
  float attackViewDistance = 500;
  float attackBestDistance = 250;
  float avoidCollideWithTargetDistance = 100;
  // Whole cones, in degrees.
  float fieldOfView = 120;
  float fireGunFieldOfView = 5;

  SingleTargetStateInfo singleTargetStateInfo;

 private:
  void OnStart() override;
  void ResetSettings() override;
  void OnFrame() override;

  void LookAround();
  void ChooseTarget();
  void JudgeRange();
  bool IsInSight(const SceneObject& object) const;
  float AngleTo(const SceneObject& object) const;
  float DistanceTo(const SceneObject& object) const;

  Ref<FighterFlaresSystem> m_PlayerFlares;
  List<Ref<SceneObject>> m_AttackTargetInSightViewList;
  // The cones' half angles, taken at every reset.
  float m_HalfFieldOfView = 0;
  float m_FireGunHalfFieldOfView = 0;
};

}  // namespace zelmar
