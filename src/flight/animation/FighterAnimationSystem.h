#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Animator;

/// The missile mounts and bay doors of a jet's model, moved by the animator beside it.
class FighterAnimationSystem : public Component {
 public:
  static void Describe(TypeInfo<FighterAnimationSystem>& type);

  /// Once a frame, with the player's input.
  virtual void WingAnimationInterface(float engineInput, float yawInput, float pitchInput,
                                      float rollInput) = 0;

  void LaunchGeneralMissile_Animation(int index);
  /// Whether that mount's launch is under way.
  bool GetLaunchGeneralMissile_State(int index) const;
  void OpenSpecialMissileDoor();
  void CloseSpecialMissileDoor();
  bool GetSpecialMissileDoor_State() const;

  // For the cues of the clips.
  void SwitchMissileType_AnimEvent(int missileType) { SwitchMissileTypeEvent.Invoke(missileType); }
  void LaunchGeneralMissile_AnimEvent(int index) { LaunchGeneralMissileEvent.Invoke(index); }
  void SetLaunchGeneralMissile_State_True_AnimEvent(int index);
  void SetLaunchGeneralMissile_State_False_AnimEvent(int index);
  void SetSpecialMissileDoor_State_AnimEvent(int stateValue);

  /// Short-range missiles leave on a clip's cue rather than at the press.
  bool animationEventLaunchMissile = false;
  Action<int> SwitchMissileTypeEvent;
  Action<int> LaunchGeneralMissileEvent;

 private:
  void OnCreate() override;

  Ref<Animator> m_Animator;
};

}  // namespace zelmar
