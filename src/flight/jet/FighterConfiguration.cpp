/*
 * Registers a jet model's settings under string names, together with one operation that gathers
 * its colliders. No flight, weapon or health logic runs here; the component only holds values for
 * others to take. The registration follows the order of the groups in the class: colliders and
 * flight, effects, sound and views, gun and missiles, then health. The nested structures describe
 * themselves, which gives the lists of mounts and damage effects described elements.
 */
#include "flight/jet/FighterConfiguration.h"

#include "engine/audio/AudioClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "flight/model/EffectFigures.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

// Describes one element of the three mount lists, which share this type for short-range,
// long-range and super missiles.
void FighterConfiguration::MissileMountInfo::Describe(TypeInfo<MissileMountInfo>& type) {
  type.Field("mountPoint", &MissileMountInfo::mountPoint)
      .Field("stateUI_Index", &MissileMountInfo::stateUI_Index);
}

// Describes one element of damageEffectInfos: a life figure paired with the object that belongs to
// it.
void FighterConfiguration::DamageEffectInfo::Describe(TypeInfo<DamageEffectInfo>& type) {
  type.Field("triggerLife", &DamageEffectInfo::triggerLife).Field("effect", &DamageEffectInfo::effect);
}

void FighterConfiguration::Describe(TypeInfo<FighterConfiguration>& type) {
  using Self = FighterConfiguration;
  // Each string is given separately from its member pointer, so a member can be renamed in C++
  // while its registered name stays the same. Changing the string changes the name that the field
  // is found by.
  type.Field("_colliders", &Self::_colliders)
      .Field("speedMax", &Self::speedMax)
      .Field("speedCruising", &Self::speedCruising)
      .Field("speedMin", &Self::speedMin)
      .Field("acceleR", &Self::acceleR)
      .Field("deceleR", &Self::deceleR)
      .Field("thrustMinWait", &Self::thrustMinWait)
      .Field("powerAfterBurnerR", &Self::powerAfterBurnerR)
      .Field("addRotR", &Self::addRotR)
      .Field("pitchUpToDownR", &Self::pitchUpToDownR);
  // The flame and vortex fields are not named in this function. The shared helper is called at the
  // point where the class declares them, which keeps the groups in order.
  DescribeEffectFigures(type);
  // A new chain, because the helper call above interrupts the first one.
  type.Field("minRate", &Self::minRate)
      .Field("maxRate", &Self::maxRate)
      .Field("minColorAlpha", &Self::minColorAlpha)
      .Field("maxColorAlpha", &Self::maxColorAlpha)
      .Field("fadeSpeedDamping", &Self::fadeSpeedDamping)
      .Field("minPitch", &Self::minPitch)
      .Field("neutralPitch", &Self::neutralPitch)
      .Field("maxPitch", &Self::maxPitch)
      .Field("fadePitchSpeed", &Self::fadePitchSpeed)
      .Field("bodyPoint", &Self::bodyPoint)
      .Field("cockpitPoint", &Self::cockpitPoint)
      .Field("additional", &Self::additional)
      .Field("additionalPoint", &Self::additionalPoint)
      .Field("CmMultiMissilePoint", &Self::CmMultiMissilePoint);
  // The three missile groups are parallel but not equal: short-range and long-range each have a
  // maximum number and a reload time, while the super missile has neither.
  type.Field("bulletTemplate", &Self::bulletTemplate)
      .Field("bulletInfinite", &Self::bulletInfinite)
      .Field("bulletMaxNum", &Self::bulletMaxNum)
      .Field("openFirePoint", &Self::openFirePoint)
      .Field("openFirePositionRandomOffset", &Self::openFirePositionRandomOffset)
      .Field("openFireFPS", &Self::openFireFPS)
      .Field("openFireEffect", &Self::openFireEffect)
      .Field("openFireAudio", &Self::openFireAudio)
      .Field("maxHeat", &Self::maxHeat)
      .Field("heatingSpeed", &Self::heatingSpeed)
      .Field("coolDownSpeed", &Self::coolDownSpeed)
      .Field("aimStartPoint", &Self::aimStartPoint)
      .Field("generalMissileStateUI", &Self::generalMissileStateUI)
      .Field("generalMissileDisplayName", &Self::generalMissileDisplayName)
      .Field("generalMissileTemplate", &Self::generalMissileTemplate)
      .Field("generalMissileInfinite", &Self::generalMissileInfinite)
      .Field("generalMissileMaxNum", &Self::generalMissileMaxNum)
      .Field("generalMissileReloadTime", &Self::generalMissileReloadTime)
      .Field("generalMissileMountInfos", &Self::generalMissileMountInfos)
      .Field("specialMissileStateUI", &Self::specialMissileStateUI)
      .Field("specialMissileDisplayName", &Self::specialMissileDisplayName)
      .Field("specialMissileTemplate", &Self::specialMissileTemplate)
      .Field("specialMissileInfinite", &Self::specialMissileInfinite)
      .Field("specialMissileMaxNum", &Self::specialMissileMaxNum)
      .Field("specialMissileReloadTime", &Self::specialMissileReloadTime)
      .Field("specialMissileMountInfos", &Self::specialMissileMountInfos)
      .Field("SuperMissileStateUI", &Self::SuperMissileStateUI)
      .Field("SuperMissileDisplayName", &Self::SuperMissileDisplayName)
      .Field("SuperMissileTemplate", &Self::SuperMissileTemplate)
      .Field("IsSuperMissileInfinite", &Self::IsSuperMissileInfinite)
      .Field("SuperMissileMountInfos", &Self::SuperMissileMountInfos);
  // Here recoverDelta and recoverInterval are registered whatever lifeMode says, so a model in
  // Normal mode carries them as well.
  type.Field("lifeMode", &Self::lifeMode)
      .Field("lifeMax", &Self::lifeMax)
      .Field("recoverDelta", &Self::recoverDelta)
      .Field("recoverInterval", &Self::recoverInterval)
      .Field("collideLossPercent", &Self::collideLossPercent)
      .Field("collideLossLayerMask", &Self::collideLossLayerMask)
      .Field("damageEffectInfos", &Self::damageEffectInfos)
      .Field("unitDieEffect", &Self::unitDieEffect)
      .Field("UnitDestroyEffect", &Self::UnitDestroyEffect)
      .Operation("GetColliders", &Self::GetColliders);
}

// Replaces the whole list instead of adding to it, so entries placed by hand are lost. With 3 old
// entries and 5 colliders found, the result is 5, not 8, and a second call does not produce
// duplicates.
void FighterConfiguration::GetColliders() { _colliders = Owner().GetComponentsInChildren<Collider>(); }

}  // namespace zelmar
