#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace zelmar {

class AudioClip;
class Collider;
class ParticleSystem;
class PoolItem;

/// All that makes one jet model differ from another. `FighterSwitcher` hands the values to the player's
/// systems, which explain them, and then removes this component.
class FighterConfiguration : public Component {
 public:
  enum class LifeMode { Normal, Recover };

  struct MissileMountInfo {
    static void Describe(TypeInfo<MissileMountInfo>& type);

    Ref<SceneObject> mountPoint;
    /// The slot that gets the indicator built for this mount.
    int stateUI_Index = 0;
  };

  struct DamageEffectInfo {
    static void Describe(TypeInfo<DamageEffectInfo>& type);

    int triggerLife = 50;
    Ref<SceneObject> effect;
  };

  static void Describe(TypeInfo<FighterConfiguration>& type);

  const List<Ref<Collider>>& Colliders() const { return _colliders; }
  /// Fills the list from the model's active objects.
  void GetColliders();

  List<Ref<Collider>> _colliders;

  // Flight
  float speedMax = 2850;
  float speedCruising = 600;
  float speedMin = 150;
  float acceleR = 2.4f;
  float deceleR = 9.5f;
  float thrustMinWait = 0;
  float powerAfterBurnerR = 1.5f;
  Vec3 addRotR{8.5f, 8, 6.5f};
  float pitchUpToDownR = 0.8f;

  // Flames and vortices
  List<Ref<ParticleSystem>> tailFlameArray;
  float tailFlameMaxSpeed = 35;
  float tailFlameSpeedDamping = 1;
  List<Ref<ParticleSystem>> lowG_Vortexes;
  float lowG_VortexMaxSpeed = 20;
  float lowG_VortexSpeedDamping = 20;
  float lowG_VortexMaxAlpha = 1;
  float lowG_VortexAlphaDamping = 1;
  float show_LowG_Vortex_Min_CA = 50;
  List<Ref<ParticleSystem>> highG_Vortexes;
  float highG_VortexMaxAlpha = 1;
  float highG_VortexAlphaDamping = 1;
  float show_HighG_Vortex_Min_CA = 50;

  // Speed lines
  float minRate = 0;
  float maxRate = 15;
  float minColorAlpha = 0;
  float maxColorAlpha = 0.2f;
  float fadeSpeedDamping = 10;

  // Engine sound
  float minPitch = 1;
  float neutralPitch = 1.2f;
  float maxPitch = 1.5f;
  float fadePitchSpeed = 0.6f;

  // Views
  Ref<SceneObject> bodyPoint;
  Ref<SceneObject> cockpitPoint;
  bool additional = false;
  Ref<SceneObject> additionalPoint;
  Ref<SceneObject> CmMultiMissilePoint;

  // Gun
  Ref<PoolItem> bulletTemplate;
  bool bulletInfinite = false;
  int bulletMaxNum = 1000;
  Ref<SceneObject> openFirePoint;
  float openFirePositionRandomOffset = 0.1f;
  int openFireFPS = 8;
  Ref<PoolItem> openFireEffect;
  Ref<AudioClip> openFireAudio;
  float maxHeat = 100;
  float heatingSpeed = 25;
  float coolDownSpeed = 15;

  // Missiles: short-range ("general"), long-range ("special") and super
  Ref<SceneObject> aimStartPoint;
  Ref<SceneObject> generalMissileStateUI;
  std::string generalMissileDisplayName = "MSL";
  Ref<PoolItem> generalMissileTemplate;
  bool generalMissileInfinite = false;
  // The builder carries a stock of its own, and the missile system reloads at its own pace: these two
  // and their long-range pair are read by nothing.
  int generalMissileMaxNum = 100;
  float generalMissileReloadTime = 6;
  List<MissileMountInfo> generalMissileMountInfos;
  Ref<SceneObject> specialMissileStateUI;
  std::string specialMissileDisplayName = "AAM";
  Ref<PoolItem> specialMissileTemplate;
  bool specialMissileInfinite = false;
  int specialMissileMaxNum = 30;
  float specialMissileReloadTime = 6;
  List<MissileMountInfo> specialMissileMountInfos;
  Ref<SceneObject> SuperMissileStateUI;
  std::string SuperMissileDisplayName = "MSL";
  Ref<PoolItem> SuperMissileTemplate;
  bool IsSuperMissileInfinite = false;
  List<MissileMountInfo> SuperMissileMountInfos;

  // Health
  LifeMode lifeMode = LifeMode::Normal;
  int lifeMax = 200;
  int recoverDelta = 50;
  float recoverInterval = 10;
  int collideLossPercent = 50;
  LayerMask collideLossLayerMask = LayerMask::Everything();
  List<DamageEffectInfo> damageEffectInfos;
  Ref<PoolItem> unitDieEffect;
  Ref<PoolItem> UnitDestroyEffect;
};

}  // namespace zelmar
