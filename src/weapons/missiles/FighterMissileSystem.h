#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "framework/run/Enums.h"
#include "missions/controls/ClsAmmoUI.h"
#include "weapons/VelocityMeter.h"
#include "weapons/hud/AimSystemHUDInfo.h"
#include "weapons/missiles/TargetStates.h"

namespace zelmar {

class AudioSource;
class Button;
class ControlsHandler;
class FighterAnimationSystem;
class Image;
class Missile;
class Pool;
class PoolItem;
class Text;

/// One mount. It is empty, loaded, or spent: fired but not yet cleared for reloading.
struct MissileInfo {
  static void Describe(TypeInfo<MissileInfo>& type);

  bool IsLoaded() const { return bool(MissileObject); }
  bool IsEmpty() const { return !MissileObject && !spent; }
  void ShowState(float fill) const;

  Ref<SceneObject> mountPoint;
  /// Its fill shows the reload.
  Ref<Image> stateImage;
  Ref<Missile> MissileObject;
  bool spent = false;
  bool CanReload = false;
  /// Seconds left.
  float ReloadTimer = 0;
};

/// One family of the player's missiles. The system keeps the family's figures in fields of its own, so only
/// `NeedsCameraFocus` is read; the rest is there for data written to this shape.
struct ClsMissile {
  static void Describe(TypeInfo<ClsMissile>& type);

  List<MissileInfo> InfoArray;
  Ref<SceneObject> UIPanel;
  Ref<Text> TxtCurrentCount;
  Ref<PoolItem> GoTemplate;
  /// The family's launches are shown from the jet's additional view.
  bool NeedsCameraFocus = false;
  float ReloadTime = 3;
  int StartCount = 0;
  int CurrentCount = 0;
  bool HasInfiniteAmmo = false;
  Ref<Pool> m_Pool;
  int m_Index = 0;
  Ref<AudioSource> SwitchToSfx;
  Ref<Image> ImgUI;
  Ref<Button> BtnUI;
  ClsAmmoUI AmmoUI;
};

/// The player's missiles, in three families: short-range ("general" or "basic") ones for a single locked
/// target, long-range ("special" or "multi") ones that leave in a salvo, and the scarce super missiles, which
/// find a target in any direction. The sources are split into aim, launch and ammunition.
class FighterMissileSystem : public Component {
 public:
  enum class AimMode { SingleTarget, MultiTarget };

  using MissileInfo = zelmar::MissileInfo;

  static void Describe(TypeInfo<FighterMissileSystem>& type);

  // Aim
  AimMode CurrentAimMode() const { return m_AimMode; }
  void SwitchTarget();
  void SwitchAimMode();
  /// Switches the aim, and the panels and sound with it.
  void SwitchMissileType();
  /// Works the bay door, whose clip makes the switch.
  void SwitchMissileType_Animation();
  /// 0 is the single-target aim.
  void SwitchMissileType_AnimationEvent(int missileType);
  void UnlockSingleTarget();
  void UnLockMultiTarget();
  void UnlockSuperMissileTarget();
  /// The panel of the salvo's lamps.
  void ShowAimMultiTargetUIPanel(bool show);
  /// The panel of the chosen family: the long-range one when `multi`.
  void ShowSpecialMissileInfoPanel(bool multi);
  /// Only the chosen family's switch sound can play.
  void SwitchToUseSpecialMissile(bool multi);
  /// On while the aim is locked.
  void PlayTargetLockedSound(bool play);
  /// Makes a unit's radar icon flash while the unit is aimed at.
  void RadarSystemUIItemAnimationEvent(Ref<SceneObject> unit, Ref<SceneObject> marker);
  /// Every unit of those tags that is near enough for a super missile, wherever it is; the others lose their
  /// markers.
  void UpdateSuperMissileTargetList(List<Ref<SceneObject>>& list, const List<std::string>& tags);

  // Markers
  void DrawObjectCorrespondingUIItemOnScreen(Ref<SceneObject> object, std::string label, std::string name,
                                             Color labelColor, AimSystemHUDInfo::UISpriteItem spriteItem,
                                             bool flash, int health, int maxHealth, float distance);
  void UpdateUIItem(Ref<Texture> sprite, std::string label, std::string name, Color spriteColor,
                    Color labelColor, Vec2 panelPoint, Ref<SceneObject> marker, float distance, int health,
                    int maxHealth);
  /// Recycles the markers of units that are missing, inactive or wrecked.
  void ClearInvalidTargetAndUIItemInDictionary();
  void ClearObjectCorrespondingUIItem(Ref<SceneObject> object);
  /// Orders two units from left to right on the head-up display: negative, zero or positive.
  int SortByAnchoredPos_X(Ref<SceneObject> a, Ref<SceneObject> b) const;

  // Launch
  /// One short-range missile or a salvo, as the aim has it.
  void LaunchMissile();
  /// The same for a jet whose model animates its launches.
  void LaunchMissile_Animation();
  void LaunchGeneralMissileAnimationEvent(int mount);
  /// Offers a refill when the stock is out.
  void LaunchGeneralMissile(int mount, Ref<SceneObject> target);
  /// One missile of a salvo.
  void LaunchSpecialMissile(int mount, Ref<SceneObject> target);
  void LaunchGeneralMissile_Animation();
  /// The salvo leaves only through an open bay door.
  void LaunchSpecialMissile_Animation();
  /// The press: the next mount, at the super target.
  void LaunchSuperMissile();
  /// One mount. Offers a refill when the stock is out.
  void LaunchSuperMissile(int mount, Ref<SceneObject> target);
  /// The salvo of a jet whose model animates its launches.
  void LaunchSuperMissile_Animation();
  void LoadGeneralMissile(int mount);
  void LoadSpecialMissile(int mount);
  void LoadSuperMissile(int mount);
  bool IfGeneralMissileHasBeenLoaded(int mount) const;
  bool IfSpecialMissileHasBeenLoaded(int mount) const;
  bool IsSuperMissileHasBeenLoaded(int mount) const;

  // Ammunition. The count of an infinite family is not the player's stock and must never be stored.
  bool IsInfinite(EnmAmmoTypes kind) const;
  int SuperMissilesLeft() const { return _superMissileCurCount; }
  /// After a purchase during a mission: takes over the player's stocks and puts the mounts back in service.
  void Restock(int shortRange, int longRange);
  /// Offers a refill for watching an ad.
  void ShowWatchAdPnl(EnmAmmoTypes kind);
  /// Refills what was last offered.
  void AdRewardReceived();
  void AddBasicMissiles(int count);
  void AddMultiMissiles(int count);
  void AddSuperMissiles(int count);
  void ResetBasicMissilesCount();
  void ResetMultiMissilesCount();
  /// Does nothing: the super missiles' count lives in the preferences, and a mission never resets it.
  void ResetSuperMissilesCount() {}
  // Whether each family is infinite, by its own switch or by the two that make them all so.
  bool _isBasicMissileInfinite() const { return IsInfinite(EnmAmmoTypes::BasicMissile); }
  bool _isMultiMissileInfinite() const { return IsInfinite(EnmAmmoTypes::MultiMissile); }
  bool _isSuperMissileInfinite() const { return IsInfinite(EnmAmmoTypes::SuperMissile); }
  /// A family's button shows whether any are left.
  void UpdateBasicMissileBGColor();
  void UpdateMultiMissileBGColor();
  void UpdateSuperMissileBGColor();
  /// The names of the selected missiles; empty in a duel.
  static std::string GetSRMName();
  static std::string GetLRMName();
  void ResetFnc();

  /// The tip of the cone in which units are seen; `fieldOfView` is its whole angle.
  Ref<SceneObject> aimSystemTransform;
  float fieldOfView = 0;
  /// How far away a unit is marked, and how far away it can be locked.
  float sightViewDistance = 0, attackViewDistance = 0;
  List<std::string> targetTagArray, allyTagArray;
  /// A salvo's targets are locked from left to right.
  bool sortTargetList = false;
  AimSystemHUDInfo m_AimSystemHUDInfo;
  /// Active while the aim is locked.
  Ref<SceneObject> _goTargetLockedSound;
  SingleTargetStateInfo singleTargetStateInfo;
  /// In every frame: the selected target or a salvo's furthest, if there is one.
  Action<Ref<SceneObject>> AttackTargetEvent;

  /// Two mounts, which reload together.
  List<MissileInfo> generalMissileInfoArray;
  ClsMissile _basicMissile;
  Ref<PoolItem> generalMissleTemplate;
  /// The template's pool, taken at the missile set-up; and so for the other two families.
  Ref<Pool> m_GeneralMissilePool;
  float generalMissileReloadTime = 3;
  /// At the start, and now.
  int generalMissileNum = 0, m_GeneraMissileCurrentNum = 0;
  bool generalMissileInfinite = false;
  Ref<SceneObject> generalMissileUIPanel;
  Ref<Text> generalMissileNumText;
  Ref<AudioSource> switchToGeneralMissle;

  /// Any number of mounts, each of which reloads by itself.
  List<MissileInfo> specialMissileInfoArray;
  ClsMissile _multiMissile;
  Ref<PoolItem> specialMissleTemplate;
  Ref<Pool> m_SpecialMissilePool;
  float specialMissileReloadTime = 8;
  int specialMissileNum = 0, m_SpecialMissileCurrentNum = 0;
  bool specialMissileInfinite = false;
  Ref<SceneObject> specialMissileUIPanel;
  Ref<Text> specialMissileNumText;
  Ref<AudioSource> switchToSpecialMissile;

  /// Two mounts, which reload together and at once.
  List<MissileInfo> _superMissileInfoArray;
  ClsMissile _superMissile;
  Ref<PoolItem> SuperMissileTemplate;
  bool IsSuperMissileInfinite = false;
  float _superMissileSightViewDistance = 100000;
  /// Written by the jet's build and read by nothing: the stock of super missiles lives in the preferences.
  int SuperMissileStartCount = 3;
  /// The super missiles' pool, taken at the missile set-up.
  Ref<Pool> _superMissilePool;
  // Not read: super missiles lock at any distance in sight, and reload only from a reward.
  float _superMissileAttackViewDistance = 0;
  float _superMissileReloadTime = 3;

  /// These make every family infinite; the second only in a debug build.
  bool _isInfiniteAmmo = false, _isInfiniteAmmoForTesting = false;
  int _infiniteAmmoCount = 1000;
  /// The mission's when unset.
  Ref<ControlsHandler> _controlsHandler;
  /// Each family's buttons have been taken from the controls.
  bool _isGeneralMissilesUISet = false, _isMultiMissilesUISet = false, _isSuperMissilesUISet = false;
  /// Not read: the controls keep their own flag for an ad under way.
  bool _isRewardedAdCallMade = false;

 private:
  using Units = List<Ref<SceneObject>>;

  /// The members of one family, so that all three can be handled alike.
  struct Family {
    List<MissileInfo>& mounts;
    EnmAmmoTypes kind;
    int& count;
    Ref<PoolItem> missile;
    float reloadSeconds = 0;
    /// On the head-up display, and on the controls.
    Ref<Text> countText;
    ClsAmmoUI& button;
  };

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnLateFrame() override { m_AimSystemHUDInfo.FollowUnits(); }

  Family General();
  Family Multi();
  Family Super();
  ClsAmmoUI& ButtonGroup(ClsAmmoUI ControlsHandler::*group);

  // Aim
  std::string TargetName() const;
  bool IsTargetLocked() const { return singleTargetStateInfo.isTargetLocked; }
  int SalvoLocks() const { return multiTargetStateInfo.LockedTargetNum(); }
  float AimDistance(const SceneObject& unit) const;
  bool IsInCone(const SceneObject& unit) const;
  bool IsInSight(const SceneObject& unit) const;
  bool IsInSuperSight(const SceneObject& unit) const;
  /// The units of those tags that pass the test. The others lose their markers.
  Units FindUnits(const List<std::string>& tags,
                  bool (FighterMissileSystem::*test)(const SceneObject&) const);
  void SetAimMode(AimMode mode);
  void ShowChosenFamily();
  void LookAround();
  void AimSingleTarget();
  void AimSuperMissileTarget();
  void AimMultiTarget();
  Units PickSalvoTargets();
  void DrawAllies();
  void DrawAimSingleTargetUI();
  void DrawAimSingleTargetProcessCursorUI();
  void DrawTarget(Ref<SceneObject> unit, const AimSystemHUDInfo::UISpriteItem& look, bool flash = false,
                  int health = 0, int maxHealth = 0, float distance = 0);
  void DrawSelectedTarget(int health, int maxHealth);
  void DrawAimMultiTargetUI();
  void DrawAimMultiTargetProcessCursorUI();

  // Launch
  void SetUpMounts(const Family& family);
  /// Leaves a loaded mount as it is.
  void Load(const Family& family, MissileInfo& mount);
  void LoadMount(const Family& family, int mount);
  void Reload(const Family& family);
  static bool IsLoaded(const Family& family, int mount);
  /// As `IsLoaded`, for a tap: one that finds the family run out offers a refill.
  bool IsReady(const Family& family, int mount);
  /// False when there was nothing to fire.
  bool Fire(const Family& family, MissileInfo& mount, Ref<SceneObject> target);
  /// For the two families that are carried in pairs.
  void LaunchNextOfPair(const Family& family, int& nextMount, Ref<SceneObject> target);
  void LaunchOfPair(const Family& family, int mount, Ref<SceneObject> target);
  void OrderSalvo();

  // Ammunition
  void SetUpAmmo();
  void StoreSuperMissiles() const;
  void SetCount(const Family& family, int count);
  /// The button's background says whether any are left.
  static void ShowRunOut(const Family& family);
  void ShowCount(const Family& family) const;
  // These two return how many were added.
  int GrantReward(EnmAmmoTypes kind);
  int AnnounceReward(const Family& family, int count, const std::string& missileName);
  void LoadAtOnce(const Family& family, int mountCount);

  AimMode m_AimMode = AimMode::SingleTarget;
  Units m_AllyInSightViewList, m_TargetInSightViewList, m_TargetInAttackViewList;
  Units _superMissleTargetInSightViewList;
  SingleTargetStateInfo _superMissileTargetStateInfo;
  MultiTargetStateInfo multiTargetStateInfo;
  /// The next mounts to fire.
  int m_GeneralMissileIndex = 0, _superMissileIndex = 0;
  int _superMissileCurCount = 0;
  VelocityMeter m_Fighter;
  Ref<FighterAnimationSystem> m_FighterAnimationSystem;
  /// Stands in for every group in a scene without controls.
  ClsAmmoUI m_NoButton;
};

}  // namespace zelmar
