#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "weapons/VelocityMeter.h"

namespace zelmar {

class AndroidVibrator;
class AudioClip;
class AudioSource;
class Image;
class Pool;
class PoolItem;
class Text;

/// The player's gun. It heats while the trigger is held and cools all the time; once overheated it is silent
/// until it is quite cold.
class FighterMachineGunSystem : public Component {
 public:
  struct MachineGunHUDInfo {
    static void Describe(TypeInfo<MachineGunHUDInfo>& type);

    /// Shown while the trigger is held.
    Ref<SceneObject> fireGunPanel;
    Ref<Image> crossHairImage;
    Color crossHairImageNormalColor, crossHairImageOverheatColor;
    /// Three quarters full when the gun overheats.
    Ref<Image> heatImage;
    Color HeatImageNormalColor, HeatImageOverheatColor;
    Ref<Text> overheatWarningText;
    float overheatFlashingInterval = 0.25f;
    Ref<Text> bulletNumText;

    bool OverheatFlashingLock = false;
    float OverheatFlashingTimer = 0;
  };

  static void Describe(TypeInfo<FighterMachineGunSystem>& type);

  /// Once a frame, with the state of the trigger.
  void FireGun(bool fire);
  /// The crosshair panel shows while the trigger is held.
  void ShowCrossHairUI(bool value);
  void UpdateCurrentBulletNumUI(bool isInfinite);
  /// Once a physics step: the jet's velocity, which the bullets leave with.
  void CalculateFighterCurrentVelocity();
  /// Switches the muzzle off for good.
  void disableAudioSource();
  void ResetFnc();

  int BulletsLeft() const { return m_BulletCurrentNum; }
  float Heat() const { return m_CurrentHeat; }
  bool IsOverheated() const { return m_IfOverHeat; }
  /// For data only: the gun's own overheat is `m_IfOverHeat`.
  bool IsOverheat = false;

  MachineGunHUDInfo machineGunHUDInfo;
  Ref<PoolItem> bulletTemplate;
  int bulletMaxNum = 1000;
  bool bulletInfinite = false;
  Ref<SceneObject> openFirePoint;
  /// How far to the side of the muzzle, and above or below it, a shot may start.
  float openFirePosRandomOffset = 0.1f;
  Ref<PoolItem> openFireEffect;
  Ref<AudioClip> openFireAudio;
  /// Shots a second, at most one to a frame.
  int openFireFPS = 25;
  float maxHeat = 10;
  /// Heat gained and lost in a second.
  float heatingSpeed = 3, CDSpeed = 2;
  Ref<AndroidVibrator> m_aVibrator;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void AddAudioSource();
  void HoldTrigger();
  void Shoot();
  void UpdateCurrentHeatValue();
  void UpdateCurrentHeatUI();

  int m_BulletCurrentNum = 0;
  float m_OpenFireTimer = 0;
  /// Seconds between shots.
  float m_FireTimeInterval = 0;
  Vec3 _playerStartPos;
  float m_CurrentHeat = 0;
  bool m_IfOverHeat = false;
  VelocityMeter m_Fighter;
  Ref<AudioSource> m_AudioSource;
  /// The pools of `bulletTemplate` and `openFireEffect`, taken when the gun starts, or at the first shot for
  /// a template that was set later.
  Ref<Pool> m_BulletPool, m_OpenFireEffectPool;
};

}  // namespace zelmar
