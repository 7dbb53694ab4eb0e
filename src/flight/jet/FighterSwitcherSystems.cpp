// Hands a jet's configuration to each of the player's systems.

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/jet/FighterConfiguration.h"
#include "flight/jet/FighterSwitcher.h"
#include "flight/model/FighterFlightSystem.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/health/FighterLifeSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {
namespace {

/// Until the mission sets the player's real stock.
constexpr int kPlentyOfMissiles = 10000;

// Each record is given its particle system and nothing else; other members, if it has any, start
// from their own defaults.
template <class Record>
List<Record> RecordsOf(const List<Ref<ParticleSystem>>& systems) {
  List<Record> records;
  for (const Ref<ParticleSystem>& system : systems) records.push_back({system});
  return records;
}

// The settings are filled by position, so the values must stand in the order of the members they
// are meant for. Two speeds that changed places would still compile.
void ConfigureMotion(FighterFlightSystem& flight, const FighterConfiguration& config) {
  flight.speed_Settings = {config.speedMax, config.speedCruising, config.speedMin};
  flight.accelerate_Settings = {config.acceleR, config.deceleR, config.thrustMinWait,
                                config.powerAfterBurnerR};
  flight.rotate_Settings = {config.addRotR, config.pitchUpToDownR};
}

void ConfigureEffects(FighterFlightSystem& flight, const FighterConfiguration& config) {
  flight.tailFlameArray = RecordsOf<FighterFlightSystem::TailFlame>(config.tailFlameArray);
  flight.tailFlameMaxSpeed = config.tailFlameMaxSpeed;
  flight.tailFlameSpeedDamping = config.tailFlameSpeedDamping;

  flight.lowG_Vortexes = RecordsOf<FighterFlightSystem::Vortex>(config.lowG_Vortexes);
  flight.lowG_VortexMaxSpeed = config.lowG_VortexMaxSpeed;
  flight.lowG_VortexSpeedDamping = config.lowG_VortexSpeedDamping;
  flight.lowG_VortexMaxAlpha = config.lowG_VortexMaxAlpha;
  flight.lowG_VortexAlphaDamping = config.lowG_VortexAlphaDamping;
  flight.show_LowG_Vortex_Min_CA = config.show_LowG_Vortex_Min_CA;

  flight.highG_Vortexes = RecordsOf<FighterFlightSystem::Vortex>(config.highG_Vortexes);
  flight.highG_VortexMaxAlpha = config.highG_VortexMaxAlpha;
  flight.highG_VortexAlphaDamping = config.highG_VortexAlphaDamping;
  flight.show_HighG_Vortex_Min_CA = config.show_HighG_Vortex_Min_CA;

  // Writing through a reference changes just the members named here, while assigning a whole new
  // group would reset whatever else it holds. The engine sound below is treated the same way.
  FighterFlightSystem::HighSpeedEffectInfo& lines = flight.highSpeedEffectInfo;
  lines.minRate = config.minRate;
  lines.maxRate = config.maxRate;
  lines.minColorAlpha = config.minColorAlpha;
  lines.maxColorAlpha = config.maxColorAlpha;
  lines.fadeSpeedDamping = config.fadeSpeedDamping;

  FighterFlightSystem::EngineSoundInfo& engine = flight.engineSoundInfo;
  engine.minPitch = config.minPitch;
  engine.neutralPitch = config.neutralPitch;
  engine.maxPitch = config.maxPitch;
  engine.pitchFadeDamping = config.fadePitchSpeed;
}

// The camera gets the points themselves and not the configuration, which is destroyed once the jet
// is built.
void ConfigureCamera(FighterCameraSystem& camera, const FighterConfiguration& config) {
  camera.bodyPoint = config.bodyPoint;
  camera.cockpitPoint = config.cockpitPoint;
  camera.additional = config.additional;
  camera.additionalPoint = config.additionalPoint;
  camera.CmMultiMissilePoint = config.CmMultiMissilePoint;
}

void ConfigureGun(FighterMachineGunSystem& gun, const FighterConfiguration& config) {
  gun.bulletTemplate = config.bulletTemplate;
  gun.bulletInfinite = config.bulletInfinite;
  gun.bulletMaxNum = config.bulletMaxNum;
  gun.openFirePoint = config.openFirePoint;
  gun.openFirePosRandomOffset = config.openFirePositionRandomOffset;
  gun.openFireEffect = config.openFireEffect;
  gun.openFireAudio = config.openFireAudio;
  gun.openFireFPS = config.openFireFPS;
  gun.maxHeat = config.maxHeat;
  gun.heatingSpeed = config.heatingSpeed;
  // Names can differ between the two sides: `coolDownSpeed` becomes `CDSpeed` here, as
  // `fadePitchSpeed` becomes `pitchFadeDamping` for the engine sound, so a search for one name
  // misses the other.
  gun.CDSpeed = config.coolDownSpeed;
}

/// Also fills the panel with an indicator for each mount.
List<FighterMissileSystem::MissileInfo> BuildSlots(const List<FighterConfiguration::MissileMountInfo>& mounts,
                                                   Ref<SceneObject> indicator, Ref<SceneObject> panel) {
  while (panel->ChildCount() > 0) DestroyNow(panel->Child(panel->ChildCount() - 1));

  // All slots exist before the loop, since a mount may put its image into a slot that the loop has
  // not reached yet.
  List<FighterMissileSystem::MissileInfo> slots(mounts.size());
  for (int i = 0; i < mounts.Count(); ++i) {
    slots[i].mountPoint = mounts[i].mountPoint;
    // The mount point goes to the slot at the mount's own position, but the image goes to slot
    // `stateUI_Index`. With indices 1 and 0, the first indicator in the panel serves slot 1 and
    // the second serves slot 0. The indices must be below the number of mounts and differ from
    // each other: of two equal ones the later image stays, and another slot gets none. The image
    // sits on the indicator's first child.
    slots[mounts[i].stateUI_Index].stateImage =
        Instantiate(indicator, panel)->Child(0)->GetComponent<Image>();
  }
  return slots;
}

void ConfigureLife(FighterLifeSystem& life, const FighterConfiguration& config) {
  using LifeMode = FighterLifeSystem::LifeMode;
  // The configuration and the life system each have a LifeMode of their own, so the value is
  // translated by hand. Anything but Recover becomes Normal, which would include a mode added to
  // the configuration later.
  life.lifeMode =
      config.lifeMode == FighterConfiguration::LifeMode::Recover ? LifeMode::Recover : LifeMode::Normal;
  life.lifeMax = config.lifeMax;
  life.recoverDelta = config.recoverDelta;
  life.recoverInterval = config.recoverInterval;
  life.collideLossPercent = config.collideLossPercent;
  life.collideLossLayerMask = config.collideLossLayerMask;
  life.unitDieEffect = config.unitDieEffect;
  life.UnitDestroyEffect = config.UnitDestroyEffect;

  // The loop appends, so without this a second switch would keep the earlier jet's effects beside
  // the new ones.
  life.damageEffectInfos.clear();
  for (const FighterConfiguration::DamageEffectInfo& damage : config.damageEffectInfos)
    life.damageEffectInfos.push_back({damage.triggerLife, damage.effect});
}

}  // namespace

// Requires all five systems on the player object, as nothing is checked here; both create methods
// call MissingSystem beforehand.
void FighterSwitcher::ConfigureSystems(const FighterConfiguration& config) {
  FighterFlightSystem& flight = *Owner().GetComponent<FighterFlightSystem>();
  ConfigureMotion(flight, config);
  ConfigureEffects(flight, config);
  ConfigureCamera(*Owner().GetComponent<FighterCameraSystem>(), config);
  ConfigureGun(*Owner().GetComponent<FighterMachineGunSystem>(), config);
  ConfigureMissiles(*Owner().GetComponent<FighterMissileSystem>(), config);
  ConfigureLife(*Owner().GetComponent<FighterLifeSystem>(), config);
}

// The three kinds go through the same steps: template, stock, infinite flag, slots and label. Each
// kind needs a panel of its own, because BuildSlots empties the panel it is given: in a shared
// one, the indicators of the kind before would be destroyed. The panels and labels must be set on
// the switcher, as they are used unchecked.
void FighterSwitcher::ConfigureMissiles(FighterMissileSystem& missiles, const FighterConfiguration& config) {
  missiles.aimSystemTransform = config.aimStartPoint;

  missiles.generalMissleTemplate = config.generalMissileTemplate;
  missiles.generalMissileNum = kPlentyOfMissiles;
  missiles.generalMissileInfinite = config.generalMissileInfinite;
  missiles.generalMissileInfoArray =
      BuildSlots(config.generalMissileMountInfos, config.generalMissileStateUI, generalMissileStateUIParent);
  generalMissileDisplayName->SetText(config.generalMissileDisplayName);

  missiles.specialMissleTemplate = config.specialMissileTemplate;
  missiles.specialMissileNum = kPlentyOfMissiles;
  missiles.specialMissileInfinite = config.specialMissileInfinite;
  missiles.specialMissileInfoArray =
      BuildSlots(config.specialMissileMountInfos, config.specialMissileStateUI, specialMissileStateUIParent);
  specialMissileDisplayName->SetText(config.specialMissileDisplayName);

  missiles.SuperMissileTemplate = config.SuperMissileTemplate;
  missiles.SuperMissileStartCount = kPlentyOfMissiles;
  missiles.IsSuperMissileInfinite = config.IsSuperMissileInfinite;
  missiles._superMissileInfoArray =
      BuildSlots(config.SuperMissileMountInfos, config.SuperMissileStateUI, _superMissileStateUIParent);
  _superMissileDisplayName->SetText(config.SuperMissileDisplayName);
}

}  // namespace zelmar
