/*
 * Turns a held trigger into shots, sound, vibration and heat, and shows the state on the HUD.
 * `FireGun` adds heat through `HoldTrigger`, while `OnFrame` takes heat away and redraws the gauge
 * and the round count. The two meet in `m_CurrentHeat` and `m_IfOverHeat`: firing sets the flag,
 * cooling clears it. The physics step measures the jet's velocity, which `Shoot` hands to the
 * bullet. `OnStart` has to come before the first `FireGun`, since it loads the gun and sets the
 * firing interval.
 */
#include "weapons/gun/FighterMachineGunSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "weapons/effects/AndroidVibrator.h"
#include "weapons/gun/Bullet.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

constexpr int kVibrationMilliseconds = 10;
constexpr float kSoundMinDistance = 500;
constexpr float kSoundMaxDistance = 2000;
constexpr float kFullGauge = 0.75f;

}  // namespace

void FighterMachineGunSystem::MachineGunHUDInfo::Describe(TypeInfo<MachineGunHUDInfo>& type) {
  type.Field("fireGunPanel", &MachineGunHUDInfo::fireGunPanel)
      .Field("crossHairImage", &MachineGunHUDInfo::crossHairImage)
      .Field("crossHairImageNormalColor", &MachineGunHUDInfo::crossHairImageNormalColor)
      .Field("crossHairImageOverheatColor", &MachineGunHUDInfo::crossHairImageOverheatColor)
      .Field("heatImage", &MachineGunHUDInfo::heatImage)
      .Field("HeatImageNormalColor", &MachineGunHUDInfo::HeatImageNormalColor)
      .Field("HeatImageOverheatColor", &MachineGunHUDInfo::HeatImageOverheatColor)
      .Field("overheatWarningText", &MachineGunHUDInfo::overheatWarningText)
      .Field("overheatFlashingInterval", &MachineGunHUDInfo::overheatFlashingInterval)
      .Field("bulletNumText", &MachineGunHUDInfo::bulletNumText);
}

void FighterMachineGunSystem::Describe(TypeInfo<FighterMachineGunSystem>& type) {
  type.Field("machineGunHUDInfo", &FighterMachineGunSystem::machineGunHUDInfo)
      .Field("bulletTemplate", &FighterMachineGunSystem::bulletTemplate)
      .Field("bulletMaxNum", &FighterMachineGunSystem::bulletMaxNum)
      .Field("bulletInfinite", &FighterMachineGunSystem::bulletInfinite)
      .Field("openFirePoint", &FighterMachineGunSystem::openFirePoint)
      .Field("openFirePosRandomOffset", &FighterMachineGunSystem::openFirePosRandomOffset)
      .Field("openFireEffect", &FighterMachineGunSystem::openFireEffect)
      .Field("openFireAudio", &FighterMachineGunSystem::openFireAudio)
      .Field("openFireFPS", &FighterMachineGunSystem::openFireFPS)
      .Field("maxHeat", &FighterMachineGunSystem::maxHeat)
      .Field("heatingSpeed", &FighterMachineGunSystem::heatingSpeed)
      .Field("CDSpeed", &FighterMachineGunSystem::CDSpeed)
      .Field("m_aVibrator", &FighterMachineGunSystem::m_aVibrator)
      .ReadOnly("m_BulletCurrentNum", &FighterMachineGunSystem::BulletsLeft)
      .ReadOnly("m_CurrentHeat", &FighterMachineGunSystem::Heat)
      .ReadOnly("m_IfOverHeat", &FighterMachineGunSystem::IsOverheated)
      .Field("IsOverheat", &FighterMachineGunSystem::IsOverheat)
      .Operation("FireGun", &FighterMachineGunSystem::FireGun)
      .Operation("ShowCrossHairUI", &FighterMachineGunSystem::ShowCrossHairUI)
      .Operation("UpdateCurrentBulletNumUI", &FighterMachineGunSystem::UpdateCurrentBulletNumUI)
      .Operation("CalculateFighterCurrentVelocity", &FighterMachineGunSystem::CalculateFighterCurrentVelocity)
      .Operation("disableAudioSource", &FighterMachineGunSystem::disableAudioSource)
      .Operation("ResetFnc", &FighterMachineGunSystem::ResetFnc);
}

void FighterMachineGunSystem::OnStart() {
  // Without a clip `m_AudioSource` stays null and the gun works in silence, so each later use
  // tests it first.
  if (openFireAudio) AddAudioSource();
  m_BulletPool = PoolOf(bulletTemplate);
  m_OpenFireEffectPool = PoolOf(openFireEffect);
  bulletMaxNum = std::max(bulletMaxNum, 0);
  // One round that is never spent stands for an endless supply: `Shoot` leaves the count alone,
  // and the test for more than 0 in `HoldTrigger` keeps passing.
  m_BulletCurrentNum = bulletInfinite ? 1 : bulletMaxNum;
  // 25 shots a second give 0.04 s. This is worked out once, so a later change of `openFireFPS`
  // does not alter it.
  m_FireTimeInterval = 1.0f / openFireFPS;
  _playerStartPos = Owner().Position();
  m_Fighter.Restart(_playerStartPos);
  ExtensionMethods::DebugLog(*this, "Start()", Colors::Yellow);
}

void FighterMachineGunSystem::AddAudioSource() {
  m_AudioSource = openFirePoint->AddComponent<AudioSource>();
  m_AudioSource->playOnEnable = false;
  m_AudioSource->clip = openFireAudio;
  m_AudioSource->loop = true;
  m_AudioSource->spatialBlend = 1;
  m_AudioSource->minDistance = kSoundMinDistance;
  m_AudioSource->maxDistance = kSoundMaxDistance;
}

void FighterMachineGunSystem::FireGun(bool fire) {
  // Overheating stops the sound as a release does, but the panel follows the trigger alone, so the
  // warning can still be seen.
  if (fire && !m_IfOverHeat) {
    HoldTrigger();
  } else if (m_AudioSource) {
    m_AudioSource->Stop();
  }
  ShowCrossHairUI(fire);
}

void FighterMachineGunSystem::ShowCrossHairUI(bool value) {
  const Ref<SceneObject>& panel = machineGunHUDInfo.fireGunPanel;
  if (panel->IsActive() != value) panel->SetActive(value);
}

// An empty gun still turns, so it sounds, shakes and heats.
void FighterMachineGunSystem::HoldTrigger() {
  if (m_aVibrator) m_aVibrator->VibrateIfAllowed(kVibrationMilliseconds);
  // Comes before the heating, so the frame that overheats the gun may still fire. Time past the
  // interval is not carried over: at a steady 60 frames a second, 0.04 s is first reached on the
  // third frame, which makes 20 shots a second and not 25.
  if (Time::Now() - m_OpenFireTimer >= m_FireTimeInterval && m_BulletCurrentNum > 0) Shoot();
  if (m_AudioSource && !m_AudioSource->IsPlaying()) m_AudioSource->Play();
  // By default a held trigger gains 3 a second and cooling takes 2, so a cold gun overheats after
  // about 10 s. The next line cannot clear the flag, as `FireGun` comes here only while it is
  // unset.
  m_CurrentHeat += heatingSpeed * Time::Delta();
  m_IfOverHeat = m_CurrentHeat >= maxHeat;
}

void FighterMachineGunSystem::Shoot() {
  m_OpenFireTimer = Time::Now();
  const float x = Random().Range(-openFirePosRandomOffset, openFirePosRandomOffset);
  const float y = Random().Range(-openFirePosRandomOffset, openFirePosRandomOffset);
  const Vec3 position = openFirePoint->ToWorldPoint({x, y, 0});
  const Quat rotation = openFirePoint->Rotation();

  // The flash may be missing, and rides along with the muzzle. The bullet is not attached, or it
  // would swing with the jet.
  if (const Ref<SceneObject> flash = SpawnPooled(m_OpenFireEffectPool, openFireEffect, position, rotation))
    flash->SetParent(openFirePoint);
  // Used unchecked: `bulletTemplate` must be set and must carry a `Bullet`.
  SpawnPooled(m_BulletPool, bulletTemplate, position, rotation)
      ->GetComponent<Bullet>()
      ->OpenFire(Owner(), m_Fighter.Velocity());
  if (!bulletInfinite) --m_BulletCurrentNum;
}

void FighterMachineGunSystem::OnPhysicsStep() { CalculateFighterCurrentVelocity(); }

void FighterMachineGunSystem::CalculateFighterCurrentVelocity() { m_Fighter.Measure(Owner().Position()); }

void FighterMachineGunSystem::OnFrame() {
  UpdateCurrentHeatValue();
  UpdateCurrentHeatUI();
  UpdateCurrentBulletNumUI(bulletInfinite);
}

void FighterMachineGunSystem::UpdateCurrentBulletNumUI(bool isInfinite) {
  machineGunHUDInfo.bulletNumText->SetText(isInfinite ? "∞" : std::to_string(m_BulletCurrentNum));
}

void FighterMachineGunSystem::UpdateCurrentHeatValue() {
  m_CurrentHeat -= CDSpeed * Time::Delta();
  // The flag outlasts the drop below `maxHeat` and falls only when the heat would pass below 0.
  // From 10, at 2 a second, that locks the gun for about 5 s.
  if (m_CurrentHeat >= 0) return;
  m_CurrentHeat = 0;
  m_IfOverHeat = false;
}

void FighterMachineGunSystem::UpdateCurrentHeatUI() {
  MachineGunHUDInfo& hud = machineGunHUDInfo;
  // Heat 5 of 10 fills 0.375 of the image. Set before the early return, so the gauge goes on
  // falling while the panel is hidden.
  hud.heatImage->SetFillAmount(m_CurrentHeat / maxHeat * kFullGauge);
  if (!hud.fireGunPanel->IsActive()) return;

  hud.crossHairImage->SetColor(m_IfOverHeat ? hud.crossHairImageOverheatColor
                                            : hud.crossHairImageNormalColor);
  hud.heatImage->SetColor(m_IfOverHeat ? hud.HeatImageOverheatColor : hud.HeatImageNormalColor);
  // Each pass flips the lock, so at 0.25 s the text shows for about a quarter of a second and
  // hides for the next.
  if (m_IfOverHeat && Time::Now() - hud.OverheatFlashingTimer > hud.overheatFlashingInterval) {
    hud.OverheatFlashingTimer = Time::Now();
    hud.OverheatFlashingLock = !hud.OverheatFlashingLock;
  }
  hud.overheatWarningText->Owner().SetActive(m_IfOverHeat && hud.OverheatFlashingLock);
}

// `AddAudioSource` put the source on the muzzle, so its owner is `openFirePoint`, and the whole
// object goes off. Without a clip there is no source, and the muzzle stays on.
void FighterMachineGunSystem::disableAudioSource() {
  if (m_AudioSource) m_AudioSource->Owner().SetActive(false);
}

void FighterMachineGunSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

}  // namespace zelmar
