/*
 * Keeps the stock of the basic, multi and super missiles and shows it on their buttons. Changes of
 * stock go through SetCount, which bounds the number and redraws the button in the same step. When
 * a family has run out, ShowWatchAdPnl notes its kind in Temp::AmmoType and offers an ad;
 * AdRewardReceived reads that note afterwards, adds the reward and loads the mounts. Super
 * missiles are saved in the preferences from here, while gains of the other two are passed on to
 * the rewards manager.
 */
#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/managers/CombatMode.h"
#include "missions/tutorial/TutorialManager.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/rewards/SO_RewardsManager.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"
#include "weapons/flares/FighterFlaresSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

// The stock for the tutorial. StoreSuperMissiles writes nothing there, so the player's saved
// number is left as it was.
constexpr int kTutorialSuperMissiles = 1000;

const DB_Firebase::ClsData& Remote() { return DB_Firebase::Instance()->Data; }

bool InTutorial() { return SO_Scenes::Instance()->Tutorial->IsActive(); }

/// The manager of a mode whose refill texts name the missiles.
Ref<CombatMode> NamingMode() { return Temp::IsGameplayScene() ? CombatMode::Current() : nullptr; }

std::string OfferLabel(EnmAmmoTypes kind) {
  switch (kind) {
    case EnmAmmoTypes::Bullet: return "Bullets";
    case EnmAmmoTypes::BasicMissile: return FighterMissileSystem::GetSRMName() + " Missiles";
    case EnmAmmoTypes::MultiMissile: return FighterMissileSystem::GetLRMName() + " Missiles";
    case EnmAmmoTypes::SuperMissile: return "Super Missiles";
    default: return {};
  }
}

}  // namespace

// The tutorial's names win over those of the mode. With neither to ask, the result is an empty
// string.
std::string FighterMissileSystem::GetSRMName() {
  if (InTutorial() && TutorialManager::Instance) return TutorialManager::Instance->GetBasicMissileName();
  const Ref<CombatMode> mode = NamingMode();
  return mode ? mode->SRM_DATA[mode->SRM]->missileName : std::string();
}

std::string FighterMissileSystem::GetLRMName() {
  if (InTutorial() && TutorialManager::Instance) return TutorialManager::Instance->GetMultiMissileName();
  const Ref<CombatMode> mode = NamingMode();
  return mode ? mode->LRM_DATA[mode->LRM]->missileName : std::string();
}

// The testing switch counts in debug builds alone; the other switches hold in any build.
bool FighterMissileSystem::IsInfinite(EnmAmmoTypes kind) const {
  return _isInfiniteAmmo || (_isInfiniteAmmoForTesting && Is::DebugBuild()) ||
         (kind == EnmAmmoTypes::BasicMissile && generalMissileInfinite) ||
         (kind == EnmAmmoTypes::MultiMissile && specialMissileInfinite) ||
         (kind == EnmAmmoTypes::SuperMissile && IsSuperMissileInfinite);
}

void FighterMissileSystem::SetUpAmmo() {
  // The default colours must be noted first, since SetCount below can already paint a button as
  // run out.
  for (const Family& family : {General(), Multi(), Super()}) family.button.RememberDefaultColors();
  _isGeneralMissilesUISet = _isMultiMissilesUISet = _isSuperMissilesUISet = bool(_controlsHandler);
  SetCount(General(), generalMissileNum);
  SetCount(Multi(), specialMissileNum);
  // The remote number serves until a count has been saved.
  const int stored = Prefs::Store().GetInt(PrefKeys::SuperMissilesCount, Remote().SuperMissilesCount);
  SetCount(Super(), InTutorial() ? kTutorialSuperMissiles : stored);
  m_GeneralMissilePool = PoolOf(generalMissleTemplate);
  m_SpecialMissilePool = PoolOf(specialMissleTemplate);
  _superMissilePool = PoolOf(SuperMissileTemplate);
}

// The family is const, but its count refers to the system's own field, so the new number is seen
// there at once. A negative count becomes 0. An infinite family is set back to _infiniteAmmoCount
// on each call, so a launch that passes count - 1 does not wear it down.
void FighterMissileSystem::SetCount(const Family& family, int count) {
  family.count = IsInfinite(family.kind) ? _infiniteAmmoCount : std::max(count, 0);
  ShowRunOut(family);
  ShowCount(family);
}

// The mission's manager stores the other two families.
void FighterMissileSystem::StoreSuperMissiles() const {
  // Saving an infinite or a tutorial count would overwrite the player's real stock with a number
  // that was never earned.
  if (IsInfinite(EnmAmmoTypes::SuperMissile) || InTutorial()) return;
  Prefs::SetInt(PrefKeys::SuperMissilesCount, _superMissileCurCount);
}

void FighterMissileSystem::ShowCount(const Family& family) const {
  const std::string count = IsInfinite(family.kind) ? "∞" : std::to_string(family.count);
  if (family.countText) family.countText->SetText(count);
  // At zero the button turns into the ad offer, while the separate text of a finite family still
  // says 0.
  family.button.ShowCount(family.count > 0 ? count : "AD");
}

void FighterMissileSystem::Restock(int shortRange, int longRange) {
  // Must be read before SetCount, which overwrites it.
  const bool ranOut = m_GeneraMissileCurrentNum <= 0;
  SetCount(General(), shortRange);
  SetCount(Multi(), longRange);
  // A refill from nothing starts again at the first mount. With missiles left, a half-fired pair
  // goes on from where it was.
  if (ranOut && m_GeneraMissileCurrentNum > 0) {
    m_GeneralMissileIndex = 0;
    for (MissileInfo& mount : generalMissileInfoArray) mount.spent = mount.CanReload = false;
  }
  for (const Family& family : {General(), Multi()}) {
    // This grants the reload, and Reload does the loading later. With 1 missile and 2 mounts,
    // mount 0 is granted one and mount 1 is not.
    for (int i = 0; i < std::min(family.count, family.mounts.Count()); ++i) family.mounts[i].CanReload = true;
  }
}

void FighterMissileSystem::ShowWatchAdPnl(EnmAmmoTypes kind) {
  // Noted before the early return, so the kind is kept even without a controls handler.
  Temp::AmmoType = kind;
  if (!_controlsHandler) return;
  _controlsHandler->_adsUI.Txt_WatchAd->SetText("Watch Ad for more " + OfferLabel(kind));
  _controlsHandler->ShowWatchAdPnl();
}

void FighterMissileSystem::AdRewardReceived() {
  const EnmAmmoTypes kind = Temp::AmmoType;
  const int added = GrantReward(kind);
  Analytics::LogEvent(Strings::AdRewardPassed,
                      Json::Object{{"AmmoName", EnumName(kind)}, {"RewardValue", added}});
  // The same facts once more, packed into the event's name. Flares report 0.
  Analytics::LogEvent(fmt::format("{}_{}_{}", Strings::AdRewardPassed, EnumName(kind), added));
}

// The stock is raised before the mounts are loaded, because basic and super missiles load by the
// new count. The result is the size of the reward, not the total.
int FighterMissileSystem::GrantReward(EnmAmmoTypes kind) {
  switch (kind) {
    case EnmAmmoTypes::BasicMissile:
      AddBasicMissiles(Remote().BasicMissilesCount);
      LoadAtOnce(General(), m_GeneraMissileCurrentNum);
      m_GeneralMissileIndex = 0;
      return AnnounceReward(General(), Remote().BasicMissilesCount, GetSRMName());
    case EnmAmmoTypes::MultiMissile:
      AddMultiMissiles(Remote().MultiBasicMissilesCount);
      LoadAtOnce(Multi(), specialMissileInfoArray.Count());
      return AnnounceReward(Multi(), Remote().MultiBasicMissilesCount, GetLRMName());
    case EnmAmmoTypes::SuperMissile:
      AddSuperMissiles(Remote().SuperMissilesCount);
      // Besides loading, this fills the reload bar and switches the fire button on again.
      SetUpMounts(Super());
      _superMissileIndex = 0;
      return AnnounceReward(Super(), Remote().SuperMissilesCount, "Super");
    case EnmAmmoTypes::Flares:
      if (FighterFlaresSystem::Instance) FighterFlaresSystem::Instance->RefillAmmo();
      return 0;
    default: return 0;
  }
}

// Hands the count back so that GrantReward can announce and return it in one step.
int FighterMissileSystem::AnnounceReward(const Family& family, int count, const std::string& missileName) {
  if (family.button.GoAmmoRefilledVfx) family.button.GoAmmoRefilledVfx->SetActive(true);
  if (_controlsHandler) {
    _controlsHandler->_adsUI.Txt_RewardReceived->SetText(
        fmt::format("Congrats! {} {} Missiles Added", count, missileName));
  }
  return count;
}

// Skips the reload wait, as Load clears the timer. A number above that of the mounts is cut down:
// 6 missiles on 2 mounts load 2.
void FighterMissileSystem::LoadAtOnce(const Family& family, int mountCount) {
  for (int i = 0; i < std::min(mountCount, family.mounts.Count()); ++i) {
    family.mounts[i].CanReload = true;
    LoadMount(family, i);
  }
}

void FighterMissileSystem::UpdateBasicMissileBGColor() { ShowRunOut(General()); }

void FighterMissileSystem::UpdateMultiMissileBGColor() { ShowRunOut(Multi()); }

void FighterMissileSystem::UpdateSuperMissileBGColor() { ShowRunOut(Super()); }

void FighterMissileSystem::ShowRunOut(const Family& family) {
  family.button.ChangeAmmoUiColor(family.count <= 0);
}

void FighterMissileSystem::AddBasicMissiles(int count) {
  SetCount(General(), m_GeneraMissileCurrentNum + count);
  // The manager is told the gain, not the total, even when the family is infinite and SetCount has
  // ignored the number.
  SO_RewardsManager::Instance()->AddSRMissiles(count);
}

void FighterMissileSystem::AddMultiMissiles(int count) {
  SetCount(Multi(), m_SpecialMissileCurrentNum + count);
  SO_RewardsManager::Instance()->AddLRMissiles(count);
}

void FighterMissileSystem::AddSuperMissiles(int count) {
  SetCount(Super(), _superMissileCurCount + count);
  StoreSuperMissiles();
}

void FighterMissileSystem::ResetBasicMissilesCount() {
  SetCount(General(), Remote().BasicMissilesCount);
  // The remote number is what is saved, even if the family is infinite and its live count differs.
  Prefs::SetInt(PrefKeys::BasicMissilesCount, Remote().BasicMissilesCount);
}

void FighterMissileSystem::ResetMultiMissilesCount() {
  SetCount(Multi(), Remote().MultiBasicMissilesCount);
  Prefs::SetInt(PrefKeys::MultiBasicMissilesCount, Remote().MultiBasicMissilesCount);
}

}  // namespace zelmar
