#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class CombatMode;
class FighterMissileSystem;
class Slider;
class Text;

/// The pause screen's store: more of the two missile types carried, and flares, for cash.
class AmmoStore : public Component {
 public:
  static void Describe(TypeInfo<AmmoStore>& type);

  void Update_Cash();
  /// On opening: nothing ordered yet.
  void ResetSliders();
  void SR_RefillMissile_slider();
  void LR_RefillMissile_slider();
  void Flare_slider();
  void PurchaseAmmo();

  Ref<Slider> SRmissileQuantitySlider, LRmissileQuantitySlider, flareSlider;
  Ref<Text> cashAvailable, cashText, SR_msl_number, LR_msl_number, Flare_number;
  Ref<FighterMissileSystem> FMS;
  /// One picture for each missile type, of which the one carried shows.
  Ref<SceneObject> SRM_images, LRM_images;

 private:
  void OnStart() override;
  void OnDestroy() override;

  static Ref<CombatMode> Mission();
  int Total() const { return SRspendings + LRspendings + FlareSpendings; }
  void ShowTotal();
  void ClearOrder();
  void ReloadJet(const CombatMode& mission);

  int SRspendings = 0, LRspendings = 0, FlareSpendings = 0;
};

}  // namespace zelmar
