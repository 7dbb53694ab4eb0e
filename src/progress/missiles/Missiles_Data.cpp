/*
 * Registers a missile type's data and keeps its remaining count in preferences. The key is built
 * from `missileName`, so two types of one name would share a count, and a renamed type starts
 * again from `_startMissilesCount`.
 */
#include "progress/missiles/Missiles_Data.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/Prefs.h"

namespace zelmar {

void Missiles_Data::Describe(TypeInfo<Missiles_Data>& type) {
  type.Field("index", &Missiles_Data::index)
      .Field("missileName", &Missiles_Data::missileName)
      .Field("missileImg", &Missiles_Data::missileImg)
      .Field("_pfbMissile", &Missiles_Data::_pfbMissile)
      .Field("speed", &Missiles_Data::speed)
      .Field("hitDamage", &Missiles_Data::hitDamage)
      .Field("price", &Missiles_Data::price)
      .Field("refillPrice", &Missiles_Data::refillPrice)
      .Field("totalMissiles", &Missiles_Data::totalMissiles)
      .Field("_startMissilesCount", &Missiles_Data::_startMissilesCount)
      .Field("leftMissiles", &Missiles_Data::leftMissiles)
      .Operation("getMissileValue", &Missiles_Data::getMissileValue)
      .Operation("saveMissileValue", &Missiles_Data::saveMissileValue)
      .Operation("SetMissileValue", &Missiles_Data::SetMissileValue);
}

int Missiles_Data::getMissileValue() {
  // The starting count is used while nothing is stored, and is not itself stored here.
  return leftMissiles = Prefs::Store().GetInt(CountKey(), _startMissilesCount);
}

// `leftMissiles` follows only at the next getMissileValue; a saveMissileValue before that
// overwrites the value stored here.
void Missiles_Data::SetMissileValue(int value) const { Prefs::SetInt(CountKey(), value); }

}  // namespace zelmar
