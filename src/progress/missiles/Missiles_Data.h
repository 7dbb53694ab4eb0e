#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

class SceneObject;
class Texture;

/// One type of missile that the player can own, and how many are left of it.
class Missiles_Data : public DataAsset {
 public:
  static void Describe(TypeInfo<Missiles_Data>& type);

  /// Loads `leftMissiles` and returns it.
  int getMissileValue();
  void saveMissileValue() const { SetMissileValue(leftMissiles); }
  /// Stores a count without touching `leftMissiles`.
  void SetMissileValue(int value) const;

  int index = 0;
  std::string missileName;
  Ref<Texture> missileImg;
  Ref<SceneObject> _pfbMissile;
  /// The figures that the shop shows; the template has those that count.
  int speed = 0;
  int hitDamage = 0;

  int price = 0;
  /// Of one missile.
  int refillPrice = 0;
  /// The most that one refill can buy.
  int totalMissiles = 0;
  int _startMissilesCount = 0;
  int leftMissiles = 0;

 private:
  std::string CountKey() const { return missileName + "_mslLeft"; }
};

}  // namespace zelmar
