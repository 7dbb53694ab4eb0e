/*
 * Fires pooled bullets from a list of muzzles while the trigger is held, and keeps a heat level
 * that can block it. FireGun is the way in: it takes the trigger state, decides whether a shot is
 * due and adds heat, and Shoot carries out a single shot. OnFrame cools the gun meanwhile, and
 * OnPhysicsStep feeds the meter whose velocity goes to each bullet. ResetSettings puts the shared
 * counters back for a new life.
 */
#include "ai/fighter/AIFighterMachineGunSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "weapons/gun/Bullet.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {
constexpr float kSoundMinDistance = 500;
constexpr float kSoundMaxDistance = 2000;
}  // namespace

void AIFighterMachineGunSystem::Describe(TypeInfo<AIFighterMachineGunSystem>& type) {
  using Self = AIFighterMachineGunSystem;
  type.Field("_isFiringAllowed", &Self::_isFiringAllowed)
      .Field("bulletTemplate", &Self::bulletTemplate)
      .Field("bulletMaxNum", &Self::bulletMaxNum)
      .Field("bulletInfinite", &Self::bulletInfinite)
      .Field("openFirePoints", &Self::openFirePoints)
      .Field("openFirePosRandomOffset", &Self::openFirePosRandomOffset)
      .Field("openFireEffect", &Self::openFireEffect)
      .Field("openFireAudio", &Self::openFireAudio)
      .Field("openFireFPS", &Self::openFireFPS)
      .Field("maxHeat", &Self::maxHeat)
      .Field("heatingSpeed", &Self::heatingSpeed)
      .Field("CDSpeed", &Self::CDSpeed)
      .ReadOnly("BulletsLeft", &Self::BulletsLeft)
      .Operation("FireGun", &Self::FireGun);
}

void AIFighterMachineGunSystem::ResetSettings() {
  if (openFireAudio && !m_AudioSource) CreateAudioSource();
  m_BulletPool = PoolOf(bulletTemplate);
  m_OpenFireEffectPool = PoolOf(openFireEffect);
  // An infinite gun holds a count of 1 that Shoot does not lower, so FireGun's test for bullets
  // left keeps passing.
  m_BulletCurrentNum = bulletInfinite ? 1 : std::max(bulletMaxNum, 0);
  m_OpenFirePointIndex = 0;
  m_OpenFireTimer = m_CurrentHeat = 0;
  m_IfOverHeat = false;
  m_Meter = VelocityMeter(Owner().Position());
}

void AIFighterMachineGunSystem::CreateAudioSource() {
  const Ref<SceneObject> holder = Owner().FindChild("AudioSources");
  m_AudioSource = Spawn("OpenFire", holder ? holder : Owner())->AddComponent<AudioSource>();
  m_AudioSource->playOnEnable = false;
  m_AudioSource->clip = openFireAudio;
  m_AudioSource->loop = true;
  m_AudioSource->spatialBlend = 1;
  m_AudioSource->minDistance = kSoundMinDistance;
  m_AudioSource->maxDistance = kSoundMaxDistance;
}

void AIFighterMachineGunSystem::OnPhysicsStep() { m_Meter.Measure(Owner().Position()); }

void AIFighterMachineGunSystem::OnFrame() {
  m_CurrentHeat -= CDSpeed * Time::Delta();
  // Overheating ends only when the heat has dropped below zero, not just below maxHeat. With the
  // defaults that takes about 10 / 2 = 5 seconds.
  if (m_CurrentHeat >= 0) return;
  m_CurrentHeat = 0;
  m_IfOverHeat = false;
}

void AIFighterMachineGunSystem::FireGun(bool fire) {
  if (!_isFiringAllowed || openFirePoints.empty()) return;
  if (!fire || m_IfOverHeat) {
    if (m_AudioSource && m_AudioSource->IsPlaying()) m_AudioSource->Stop();
    return;
  }
  // At 25 shots a second the wait is 1 / 25 = 0.04 seconds; 1.0f keeps this from being an integer
  // division, which would give 0.
  if (m_BulletCurrentNum > 0 && Time::Now() - m_OpenFireTimer >= 1.0f / openFireFPS) Shoot();
  // Cooling goes on meanwhile, so by default the net gain is 3 - 2 = 1 a second, and a held
  // trigger overheats the gun in about 10 seconds.
  m_CurrentHeat += heatingSpeed * Time::Delta();
  m_IfOverHeat = m_CurrentHeat >= maxHeat;
}

void AIFighterMachineGunSystem::Shoot() {
  m_OpenFireTimer = Time::Now();
  SceneObject& muzzle = *openFirePoints[m_OpenFirePointIndex];
  const float spread = openFirePosRandomOffset;
  // The offset is in the muzzle's own space, so the scatter on x and y turns with the muzzle.
  const Vec3 position =
      muzzle.ToWorldPoint({Random().Range(-spread, spread), Random().Range(-spread, spread), 0});

  if (m_OpenFireEffectPool)
    m_OpenFireEffectPool->SpawnPoolItem(position, muzzle.Rotation())->SetParent(muzzle);
  const Ref<SceneObject> bullet = m_BulletPool->SpawnPoolItem(position, muzzle.Rotation());
  bullet->GetComponent<Bullet>()->OpenFire(Owner(), m_Meter.Velocity());

  if (!bulletInfinite) --m_BulletCurrentNum;
  if (m_AudioSource && !m_AudioSource->IsPlaying()) m_AudioSource->Play();
  // FireGun has turned away an empty list, so this does not divide by zero.
  m_OpenFirePointIndex = (m_OpenFirePointIndex + 1) % openFirePoints.Count();
}

}  // namespace zelmar
