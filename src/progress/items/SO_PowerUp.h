#pragma once

#include "progress/items/SO_Item.h"

namespace zelmar {

class SceneObject;

/// An item that is used up in a mission for a time of advantage.
class SO_PowerUp : public SO_Item {
 public:
  static void Describe(TypeInfo<SO_PowerUp>& type);

  /// Seconds.
  float Duration = 5;
  /// The template of what shows while it lasts.
  Ref<SceneObject> Vfx;
};

/// Says which power-up is which.
class SO_PowerUpsManager : public DataAsset {
 public:
  struct ClsPowerUps {
    static void Describe(TypeInfo<ClsPowerUps>& type);

    // Only the shield is looked up; the others are there for designers to fill.
    Ref<SO_PowerUp> Invincibe, Invisibe, Magnet, Shield, SuperSpeed;
  };

  static void Describe(TypeInfo<SO_PowerUpsManager>& type);
  static Ref<SO_PowerUpsManager> Instance();
  const ClsPowerUps& PowerUpsCls() const { return _powerUpsCls; }

  ClsPowerUps _powerUpsCls;
};

}  // namespace zelmar
