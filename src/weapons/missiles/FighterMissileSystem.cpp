/*
 * Ties a jet's missile system together: it publishes settings and operations by name, prepares
 * three missile families at start, and in each frame aims, draws, reloads and shows the counts.
 * General(), Multi() and Super() each bundle one family's mounts, counter, template and button
 * into a Family, so that SetUpMounts, Reload and ShowCount can treat the three alike. OnStart has
 * to come first, because the display, the mounts and the velocity meter are prepared there. The
 * aim mode picks which aiming and drawing calls run in a frame.
 */
#include "weapons/missiles/FighterMissileSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "flight/animation/FighterAnimationSystem.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/panels/UIManager.h"
#include "weapons/missiles/Missile.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

// Each string is the name by which the field is found through reflection, so changing a string
// breaks whatever looks the field up under the old one. The pool and the index are registered with
// the same call as the settings.
void ClsMissile::Describe(TypeInfo<ClsMissile>& type) {
  type.Field("InfoArray", &ClsMissile::InfoArray)
      .Field("UIPanel", &ClsMissile::UIPanel)
      .Field("TxtCurrentCount", &ClsMissile::TxtCurrentCount)
      .Field("GoTemplate", &ClsMissile::GoTemplate)
      .Field("NeedsCameraFocus", &ClsMissile::NeedsCameraFocus)
      .Field("ReloadTime", &ClsMissile::ReloadTime)
      .Field("StartCount", &ClsMissile::StartCount)
      .Field("CurrentCount", &ClsMissile::CurrentCount)
      .Field("HasInfiniteAmmo", &ClsMissile::HasInfiniteAmmo)
      .Field("m_Pool", &ClsMissile::m_Pool)
      .Field("m_Index", &ClsMissile::m_Index)
      .Field("SwitchToSfx", &ClsMissile::SwitchToSfx)
      .Field("ImgUI", &ClsMissile::ImgUI)
      .Field("BtnUI", &ClsMissile::BtnUI)
      .Field("AmmoUI", &ClsMissile::AmmoUI);
}

void MissileInfo::Describe(TypeInfo<MissileInfo>& type) {
  type.Field("mountPoint", &MissileInfo::mountPoint)
      .Field("stateImage", &MissileInfo::stateImage)
      .Field("MissileObject", &MissileInfo::MissileObject)
      .Field("ReloadTimer", &MissileInfo::ReloadTimer)
      .Field("CanReload", &MissileInfo::CanReload);
}

// Field entries name data members, ReadOnly entries name values that are only read, and Operation
// entries name methods. Some published names differ from the member behind them: "target" comes
// from TargetName, "LockedTargetNum" from SalvoLocks and "_superMissileCurCount" from
// SuperMissilesLeft, so a search for one name will not find the other. The current counts of the
// general and special missiles are registered as Field, that of the super missiles as ReadOnly.
void FighterMissileSystem::Describe(TypeInfo<FighterMissileSystem>& type) {
  // LaunchSuperMissile has two overloads, and both are registered under one name. Their addresses
  // need the static_cast, since the bare name does not say which one is meant. A new overload of
  // another method in this chain would call for a cast as well.
  type.Field("aimSystemTransform", &FighterMissileSystem::aimSystemTransform)
      .Field("fieldOfView", &FighterMissileSystem::fieldOfView)
      .Field("sightViewDistance", &FighterMissileSystem::sightViewDistance)
      .Field("attackViewDistance", &FighterMissileSystem::attackViewDistance)
      .Field("targetTagArray", &FighterMissileSystem::targetTagArray)
      .Field("allyTagArray", &FighterMissileSystem::allyTagArray)
      .Field("sortTargetList", &FighterMissileSystem::sortTargetList)
      .Field("m_AimSystemHUDInfo", &FighterMissileSystem::m_AimSystemHUDInfo)
      .Field("_goTargetLockedSound", &FighterMissileSystem::_goTargetLockedSound)
      .Field("generalMissileInfoArray", &FighterMissileSystem::generalMissileInfoArray)
      .Field("_basicMissile", &FighterMissileSystem::_basicMissile)
      .Field("generalMissleTemplate", &FighterMissileSystem::generalMissleTemplate)
      .Field("m_GeneralMissilePool", &FighterMissileSystem::m_GeneralMissilePool)
      .Field("generalMissileReloadTime", &FighterMissileSystem::generalMissileReloadTime)
      .Field("generalMissileNum", &FighterMissileSystem::generalMissileNum)
      .Field("m_GeneraMissileCurrentNum", &FighterMissileSystem::m_GeneraMissileCurrentNum)
      .Field("generalMissileInfinite", &FighterMissileSystem::generalMissileInfinite)
      .Field("generalMissileUIPanel", &FighterMissileSystem::generalMissileUIPanel)
      .Field("generalMissileNumText", &FighterMissileSystem::generalMissileNumText)
      .Field("switchToGeneralMissle", &FighterMissileSystem::switchToGeneralMissle)
      .Field("specialMissileInfoArray", &FighterMissileSystem::specialMissileInfoArray)
      .Field("_multiMissile", &FighterMissileSystem::_multiMissile)
      .Field("specialMissleTemplate", &FighterMissileSystem::specialMissleTemplate)
      .Field("m_SpecialMissilePool", &FighterMissileSystem::m_SpecialMissilePool)
      .Field("specialMissileReloadTime", &FighterMissileSystem::specialMissileReloadTime)
      .Field("specialMissileNum", &FighterMissileSystem::specialMissileNum)
      .Field("m_SpecialMissileCurrentNum", &FighterMissileSystem::m_SpecialMissileCurrentNum)
      .Field("specialMissileInfinite", &FighterMissileSystem::specialMissileInfinite)
      .Field("specialMissileUIPanel", &FighterMissileSystem::specialMissileUIPanel)
      .Field("specialMissileNumText", &FighterMissileSystem::specialMissileNumText)
      .Field("switchToSpecialMissile", &FighterMissileSystem::switchToSpecialMissile)
      .Field("_superMissileInfoArray", &FighterMissileSystem::_superMissileInfoArray)
      .Field("_superMissile", &FighterMissileSystem::_superMissile)
      .Field("SuperMissileTemplate", &FighterMissileSystem::SuperMissileTemplate)
      .Field("IsSuperMissileInfinite", &FighterMissileSystem::IsSuperMissileInfinite)
      .Field("_superMissileSightViewDistance", &FighterMissileSystem::_superMissileSightViewDistance)
      .Field("SuperMissileStartCount", &FighterMissileSystem::SuperMissileStartCount)
      .Field("_superMissilePool", &FighterMissileSystem::_superMissilePool)
      .Field("_superMissileAttackViewDistance", &FighterMissileSystem::_superMissileAttackViewDistance)
      .Field("_superMissileReloadTime", &FighterMissileSystem::_superMissileReloadTime)
      .Field("_isInfiniteAmmo", &FighterMissileSystem::_isInfiniteAmmo)
      .Field("_isInfiniteAmmoForTesting", &FighterMissileSystem::_isInfiniteAmmoForTesting)
      .Field("_infiniteAmmoCount", &FighterMissileSystem::_infiniteAmmoCount)
      .Field("_controlsHandler", &FighterMissileSystem::_controlsHandler)
      .Field("_isGeneralMissilesUISet", &FighterMissileSystem::_isGeneralMissilesUISet)
      .Field("_isMultiMissilesUISet", &FighterMissileSystem::_isMultiMissilesUISet)
      .Field("_isSuperMissilesUISet", &FighterMissileSystem::_isSuperMissilesUISet)
      .Field("_isRewardedAdCallMade", &FighterMissileSystem::_isRewardedAdCallMade)
      .ReadOnly("_isBasicMissileInfinite", &FighterMissileSystem::_isBasicMissileInfinite)
      .ReadOnly("_isMultiMissileInfinite", &FighterMissileSystem::_isMultiMissileInfinite)
      .ReadOnly("_isSuperMissileInfinite", &FighterMissileSystem::_isSuperMissileInfinite)
      .ReadOnly("CurrentAimMode", &FighterMissileSystem::CurrentAimMode)
      .ReadOnly("target", &FighterMissileSystem::TargetName)
      .ReadOnly("isTargetLocked", &FighterMissileSystem::IsTargetLocked)
      .ReadOnly("LockedTargetNum", &FighterMissileSystem::SalvoLocks)
      .ReadOnly("_superMissileCurCount", &FighterMissileSystem::SuperMissilesLeft)
      .Operation("SwitchTarget", &FighterMissileSystem::SwitchTarget)
      .Operation("SwitchAimMode", &FighterMissileSystem::SwitchAimMode)
      .Operation("SwitchMissileType", &FighterMissileSystem::SwitchMissileType)
      .Operation("SwitchMissileType_Animation", &FighterMissileSystem::SwitchMissileType_Animation)
      .Operation("SwitchMissileType_AnimationEvent", &FighterMissileSystem::SwitchMissileType_AnimationEvent)
      .Operation("UnlockSingleTarget", &FighterMissileSystem::UnlockSingleTarget)
      .Operation("UnLockMultiTarget", &FighterMissileSystem::UnLockMultiTarget)
      .Operation("UnlockSuperMissileTarget", &FighterMissileSystem::UnlockSuperMissileTarget)
      .Operation("ShowAimMultiTargetUIPanel", &FighterMissileSystem::ShowAimMultiTargetUIPanel)
      .Operation("ShowSpecialMissileInfoPanel", &FighterMissileSystem::ShowSpecialMissileInfoPanel)
      .Operation("SwitchToUseSpecialMissile", &FighterMissileSystem::SwitchToUseSpecialMissile)
      .Operation("PlayTargetLockedSound", &FighterMissileSystem::PlayTargetLockedSound)
      .Operation("RadarSystemUIItemAnimationEvent", &FighterMissileSystem::RadarSystemUIItemAnimationEvent)
      .Operation("DrawObjectCorrespondingUIItemOnScreen",
                 &FighterMissileSystem::DrawObjectCorrespondingUIItemOnScreen)
      .Operation("UpdateUIItem", &FighterMissileSystem::UpdateUIItem)
      .Operation("ClearInvalidTargetAndUIItemInDictionary",
                 &FighterMissileSystem::ClearInvalidTargetAndUIItemInDictionary)
      .Operation("ClearObjectCorrespondingUIItem", &FighterMissileSystem::ClearObjectCorrespondingUIItem)
      .Operation("SortByAnchoredPos_X", &FighterMissileSystem::SortByAnchoredPos_X)
      .Operation("LaunchMissile", &FighterMissileSystem::LaunchMissile)
      .Operation("LaunchMissile_Animation", &FighterMissileSystem::LaunchMissile_Animation)
      .Operation("LaunchGeneralMissileAnimationEvent",
                 &FighterMissileSystem::LaunchGeneralMissileAnimationEvent)
      .Operation("LaunchGeneralMissile", &FighterMissileSystem::LaunchGeneralMissile)
      .Operation("LaunchSpecialMissile", &FighterMissileSystem::LaunchSpecialMissile)
      .Operation("LaunchGeneralMissile_Animation", &FighterMissileSystem::LaunchGeneralMissile_Animation)
      .Operation("LaunchSpecialMissile_Animation", &FighterMissileSystem::LaunchSpecialMissile_Animation)
      .Operation("LaunchSuperMissile",
                 static_cast<void (FighterMissileSystem::*)()>(&FighterMissileSystem::LaunchSuperMissile))
      .Operation("LaunchSuperMissile", static_cast<void (FighterMissileSystem::*)(int, Ref<SceneObject>)>(
                                           &FighterMissileSystem::LaunchSuperMissile))
      .Operation("LaunchSuperMissile_Animation", &FighterMissileSystem::LaunchSuperMissile_Animation)
      .Operation("LoadGeneralMissile", &FighterMissileSystem::LoadGeneralMissile)
      .Operation("LoadSpecialMissile", &FighterMissileSystem::LoadSpecialMissile)
      .Operation("LoadSuperMissile", &FighterMissileSystem::LoadSuperMissile)
      .Operation("IfGeneralMissileHasBeenLoaded", &FighterMissileSystem::IfGeneralMissileHasBeenLoaded)
      .Operation("IfSpecialMissileHasBeenLoaded", &FighterMissileSystem::IfSpecialMissileHasBeenLoaded)
      .Operation("IsSuperMissileHasBeenLoaded", &FighterMissileSystem::IsSuperMissileHasBeenLoaded)
      .Operation("Restock", &FighterMissileSystem::Restock)
      .Operation("ShowWatchAdPnl", &FighterMissileSystem::ShowWatchAdPnl)
      .Operation("AdRewardReceived", &FighterMissileSystem::AdRewardReceived)
      .Operation("AddBasicMissiles", &FighterMissileSystem::AddBasicMissiles)
      .Operation("AddMultiMissiles", &FighterMissileSystem::AddMultiMissiles)
      .Operation("AddSuperMissiles", &FighterMissileSystem::AddSuperMissiles)
      .Operation("ResetBasicMissilesCount", &FighterMissileSystem::ResetBasicMissilesCount)
      .Operation("ResetSuperMissilesCount", &FighterMissileSystem::ResetSuperMissilesCount)
      .Operation("ResetMultiMissilesCount", &FighterMissileSystem::ResetMultiMissilesCount)
      .Operation("UpdateBasicMissileBGColor", &FighterMissileSystem::UpdateBasicMissileBGColor)
      .Operation("UpdateMultiMissileBGColor", &FighterMissileSystem::UpdateMultiMissileBGColor)
      .Operation("UpdateSuperMissileBGColor", &FighterMissileSystem::UpdateSuperMissileBGColor)
      .Operation("GetSRMName", &FighterMissileSystem::GetSRMName)
      .Operation("GetLRMName", &FighterMissileSystem::GetLRMName)
      .Operation("ResetFnc", &FighterMissileSystem::ResetFnc);
}

void FighterMissileSystem::OnStart() {
  // A handler assigned beforehand is kept. Otherwise UIManager's is taken, and
  // ControlsHandler::Instance only when there is no UIManager. This comes before the families are
  // built below, because ButtonGroup picks their buttons from the handler at that moment.
  if (!_controlsHandler) {
    _controlsHandler =
        UIManager::Instance ? UIManager::Instance->_controlsHandler : ControlsHandler::Instance;
  }
  // One target state for each mount of the salvo, and on the next line one lamp for each: six
  // mounts give six states and six lamps. Both sizes come from the mounts present at start, so
  // mounts added later get neither from here.
  multiTargetStateInfo.targetStateInfoArray.resize(specialMissileInfoArray.size());
  m_AimSystemHUDInfo.SetUp(specialMissileInfoArray.Count());

  SetUpAmmo();
  for (const Family& family : {General(), Multi(), Super()}) SetUpMounts(family);
  // The meter starts from where the jet stands, so that the first physics step measures only the
  // distance covered since then.
  m_Fighter.Restart(Owner().Position());
  m_FighterAnimationSystem = Owner().GetComponentInChildren<FighterAnimationSystem>();
}

// Sampled on the physics step and not in OnFrame, so the frame rate does not decide how often the
// position is measured.
void FighterMissileSystem::OnPhysicsStep() { m_Fighter.Measure(Owner().Position()); }

void FighterMissileSystem::OnFrame() {
  // Single mode tracks two things in a frame, the ordinary target and the one for super missiles.
  // Any other mode goes to the salvo branch, where neither of those two calls is made. In both
  // branches aiming comes before drawing, so that the display shows what was aimed at in this
  // frame and not in the last.
  if (m_AimMode == AimMode::SingleTarget) {
    AimSingleTarget();
    AimSuperMissileTarget();
    DrawAimSingleTargetUI();
  } else {
    AimMultiTarget();
    DrawAimMultiTargetUI();
  }
  // Outside the branch, so a family reloads and shows its count whichever mode is aimed. Each
  // Family is built anew here from the fields, so a template, reload time or handler changed
  // during play is picked up the next time round.
  for (const Family& family : {General(), Multi(), Super()}) {
    Reload(family);
    ShowCount(family);
  }
}

// Brings the fields named general together with the kind and the button named basic: both words
// stand for the same family here. Designated initializers must follow the order in which Family
// declares its members, so reordering that struct means reordering these lists as well.
FighterMissileSystem::Family FighterMissileSystem::General() {
  return {.mounts = generalMissileInfoArray,
          .kind = EnmAmmoTypes::BasicMissile,
          .count = m_GeneraMissileCurrentNum,
          .missile = generalMissleTemplate,
          .reloadSeconds = generalMissileReloadTime,
          .countText = generalMissileNumText,
          .button = ButtonGroup(&ControlsHandler::_basicMissileUI)};
}

// The fields named special belong to the kind MultiMissile. The mounts are the same array that
// sized the lamps and the target states in OnStart.
FighterMissileSystem::Family FighterMissileSystem::Multi() {
  return {.mounts = specialMissileInfoArray,
          .kind = EnmAmmoTypes::MultiMissile,
          .count = m_SpecialMissileCurrentNum,
          .missile = specialMissleTemplate,
          .reloadSeconds = specialMissileReloadTime,
          .countText = specialMissileNumText,
          .button = ButtonGroup(&ControlsHandler::_multiMissileUI)};
}

// Sets fewer members than the other two; those left out take what Family gives them by default.
// Code that works on a Family therefore cannot assume that each member was filled in here.
FighterMissileSystem::Family FighterMissileSystem::Super() {
  return {.mounts = _superMissileInfoArray,
          .kind = EnmAmmoTypes::SuperMissile,
          .count = _superMissileCurCount,
          .missile = SuperMissileTemplate,
          .button = ButtonGroup(&ControlsHandler::_superMissileUI)};
}

// The pointer to member lets one function serve three button groups: given
// &ControlsHandler::_multiMissileUI, it yields that group of the handler in use. Both sides of the
// conditional are objects of the same type, so the result is a reference and nothing is copied.
// Without a handler the families share m_NoButton, so what is written there for one is seen by the
// others.
ClsAmmoUI& FighterMissileSystem::ButtonGroup(ClsAmmoUI ControlsHandler::*group) {
  return _controlsHandler ? (*_controlsHandler).*group : m_NoButton;
}

// Writes a log line and nothing else: counts, locks and mounts stay as they are.
void FighterMissileSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

}  // namespace zelmar
