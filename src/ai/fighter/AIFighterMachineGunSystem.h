#pragma once

#include "ai/fighter/ReusableSystem.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "weapons/VelocityMeter.h"

namespace zelmar {

class AudioClip;
class AudioSource;
class Pool;
class PoolItem;

/// A computer fighter's gun, which overheats and then has to cool right down.
class AIFighterMachineGunSystem : public ReusableSystem {
 public:
  static void Describe(TypeInfo<AIFighterMachineGunSystem>& type);

  /// The state of the trigger; call it every frame.
  void FireGun(bool fire);
  int BulletsLeft() const { return m_BulletCurrentNum; }
  bool IsFiringAllowed() const { return _isFiringAllowed; }

  bool _isFiringAllowed = true;
  Ref<PoolItem> bulletTemplate;
  int bulletMaxNum = 1000;
  bool bulletInfinite = false;
  /// Muzzles, used in turn.
  List<Ref<SceneObject>> openFirePoints;
  float openFirePosRandomOffset = 0.1f;
  Ref<PoolItem> openFireEffect;
  Ref<AudioClip> openFireAudio;
  /// Shots a second.
  int openFireFPS = 25;
  float maxHeat = 10;
  // Heat gained and lost in a second.
  float heatingSpeed = 3, CDSpeed = 2;

 private:
  void ResetSettings() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void CreateAudioSource();
  void Shoot();

  Ref<AudioSource> m_AudioSource;
  Ref<Pool> m_BulletPool, m_OpenFireEffectPool;
  VelocityMeter m_Meter;
  int m_BulletCurrentNum = 0;
  int m_OpenFirePointIndex = 0;
  /// When the last shot was fired.
  float m_OpenFireTimer = 0;
  float m_CurrentHeat = 0;
  bool m_IfOverHeat = false;
};

}  // namespace zelmar
