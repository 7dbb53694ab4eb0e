/*
 * Sells missiles and flares for cash through three sliders. Each slider's handler puts its part of
 * the cost in a spendings field and ShowTotal shows the sum. PurchaseAmmo charges that sum but
 * takes the quantities from the sliders, so sliders and spendings must change together. The
 * missile types come from the mission in progress, and bought missiles go to their data first and
 * from there to the jet.
 */
#include "progress/missiles/AmmoStore.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Scripts.h"
#include "missions/managers/GameManager.h"
#include "missions/survival/SurvivalMode.h"
#include "progress/audio/SoundManager.h"
#include "progress/missiles/Missiles_Data.h"
#include "services/analytics/Analytics.h"
#include "weapons/flares/FighterFlaresSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

constexpr int kFlarePrice = 50;
constexpr int kFirstFlares = 300;
constexpr Color kTooDear{1, 0, 0};

int Cash() { return Prefs::Store().GetInt(PrefKeys::cash); }
int Ordered(const Slider& slider) { return ToInt(slider.GetValue()); }

// A picture's place among the children is its type's index. An index outside the children hides
// them all.
void ShowOnly(SceneObject& pictures, int shown) {
  for (int i = 0; i < pictures.ChildCount(); ++i) pictures.Child(i)->SetActive(i == shown);
}

// The sum is saved over the stored count, so `leftMissiles` must have been loaded before.
void AddMissiles(Missiles_Data& type, const Slider& slider) {
  type.leftMissiles += Ordered(slider);
  type.saveMissileValue();
}

/// The jet may fire again from as many mounts as it has missiles left.
void AllowReloads(List<FighterMissileSystem::MissileInfo>& mounts, int left) {
  // With 4 mounts and 2 missiles left, mounts 0 and 1 may reload; with 6 left, the mounts run out
  // first and all 4 may. The other mounts keep their flag.
  for (int i = 0; i < mounts.Count() && i < left; ++i) mounts[i].CanReload = true;
}

}  // namespace

void AmmoStore::Describe(TypeInfo<AmmoStore>& type) {
  type.Field("SRmissileQuantitySlider", &AmmoStore::SRmissileQuantitySlider)
      .Field("LRmissileQuantitySlider", &AmmoStore::LRmissileQuantitySlider)
      .Field("flareSlider", &AmmoStore::flareSlider)
      .Field("cashAvailable", &AmmoStore::cashAvailable)
      .Field("cashText", &AmmoStore::cashText)
      .Field("SR_msl_number", &AmmoStore::SR_msl_number)
      .Field("LR_msl_number", &AmmoStore::LR_msl_number)
      .Field("Flare_number", &AmmoStore::Flare_number)
      .Field("FMS", &AmmoStore::FMS)
      .Field("SRM_images", &AmmoStore::SRM_images)
      .Field("LRM_images", &AmmoStore::LRM_images)
      .Operation("Update_Cash", &AmmoStore::Update_Cash)
      .Operation("ResetSliders", &AmmoStore::ResetSliders)
      .Operation("SR_RefillMissile_slider", &AmmoStore::SR_RefillMissile_slider)
      .Operation("LR_RefillMissile_slider", &AmmoStore::LR_RefillMissile_slider)
      .Operation("Flare_slider", &AmmoStore::Flare_slider)
      .Operation("PurchaseAmmo", &AmmoStore::PurchaseAmmo);
}

// GameManager goes first when both exist. With neither the result is null, which callers must
// test.
Ref<CombatMode> AmmoStore::Mission() {
  if (GameManager::Instance) return GameManager::Instance;
  return SurvivalMode::Instance;
}

void AmmoStore::OnStart() {
  Scripts::AmmoStore = this;
  // Everything is hidden first, so that without a mission no picture shows.
  for (int i = 0; i < SRM_images->ChildCount(); ++i) {
    SRM_images->Child(i)->SetActive(false);
    LRM_images->Child(i)->SetActive(false);
  }
  if (const Ref<CombatMode> mission = Mission()) {
    ShowOnly(*SRM_images, mission->SRM);
    ShowOnly(*LRM_images, mission->LRM);
  }
  Update_Cash();
}

void AmmoStore::OnDestroy() {
  // Another store may have registered itself since, and its entry must stay.
  if (Scripts::AmmoStore == this) Scripts::AmmoStore = nullptr;
}

void AmmoStore::Update_Cash() { cashAvailable->SetText(std::to_string(Cash())); }

void AmmoStore::ResetSliders() {
  ClearOrder();
  Analytics::LogEvent("Btn_AmmoRefill_Clicked");
}

void AmmoStore::SR_RefillMissile_slider() {
  SR_msl_number->SetText(std::to_string(Ordered(*SRmissileQuantitySlider)));
  if (SoundManager::instance) SoundManager::instance->PlaySliderSound();
  // At a refill price of 200, an order of 3 costs 600. The price belongs to the type carried, so
  // it takes a mission to work it out.
  if (const Ref<CombatMode> mission = Mission())
    SRspendings = mission->SRM_DATA[mission->SRM]->refillPrice * Ordered(*SRmissileQuantitySlider);
  ShowTotal();
}

void AmmoStore::LR_RefillMissile_slider() {
  LR_msl_number->SetText(std::to_string(Ordered(*LRmissileQuantitySlider)));
  if (SoundManager::instance) SoundManager::instance->PlaySliderSound();
  if (const Ref<CombatMode> mission = Mission())
    LRspendings = mission->LRM_DATA[mission->LRM]->refillPrice * Ordered(*LRmissileQuantitySlider);
  ShowTotal();
}

void AmmoStore::Flare_slider() {
  Flare_number->SetText(std::to_string(Ordered(*flareSlider)));
  // Flares have one fixed price and need no mission: 4 of them cost 4 * 50 = 200.
  FlareSpendings = Ordered(*flareSlider) * kFlarePrice;
  ShowTotal();
}

void AmmoStore::ShowTotal() {
  cashText->SetText(fmt::format("{} $", Total()));
  // Cash equal to the total is enough, just as PurchaseAmmo refuses only when there is less.
  cashText->SetColor(Cash() >= Total() ? kWhite : kTooDear);
}

void AmmoStore::PurchaseAmmo() {
  // Tested before anything changes, so a refused order leaves missiles, flares and cash as they
  // were.
  if (Cash() < Total()) {
    if (SoundManager::instance) SoundManager::instance->Play(SoundManager::instance->errorSfx);
    return ExtensionMethods::DebugLogError(*this, fmt::format("{} | {}", Cash(), Total()), Colors::Red);
  }
  const Ref<CombatMode> mission = Mission();
  if (mission) {
    AddMissiles(*mission->LRM_DATA[mission->LRM], *LRmissileQuantitySlider);
    AddMissiles(*mission->SRM_DATA[mission->SRM], *SRmissileQuantitySlider);
  }
  // A player with no stored count starts from 300, so a first order of 10 stores 310.
  Prefs::SetInt(PrefKeys::FlaresLeft,
                Prefs::GetInt(PrefKeys::FlaresLeft, kFirstFlares) + Ordered(*flareSlider));
  Prefs::SetInt(PrefKeys::cash, Cash() - Total());
  Update_Cash();
  if (SoundManager::instance) SoundManager::instance->Play(SoundManager::instance->purchaseAlertsSfx[1]);
  // Must come after AddMissiles, because the jet copies the new counts from the missile data.
  if (mission) ReloadJet(*mission);
  FighterFlaresSystem::Instance->SetupFlares();
}

void AmmoStore::ClearOrder() {
  // The spendings are cleared after the sliders, so that a handler run by SetValue cannot leave a
  // cost behind.
  for (const Ref<Slider>& slider : {SRmissileQuantitySlider, LRmissileQuantitySlider, flareSlider})
    slider->SetValue(0);
  SRspendings = LRspendings = FlareSpendings = 0;
  ShowTotal();
}

// The jet's special missiles are the mission's LRM type and its general ones the SRM type. The
// counts are set, not added, since `leftMissiles` already includes the purchase.
void AmmoStore::ReloadJet(const CombatMode& mission) {
  FighterMissileSystem& jet = *FMS;
  jet.m_SpecialMissileCurrentNum = mission.LRM_DATA[mission.LRM]->leftMissiles;
  jet.m_GeneraMissileCurrentNum = mission.SRM_DATA[mission.SRM]->leftMissiles;
  AllowReloads(jet.specialMissileInfoArray, jet.m_SpecialMissileCurrentNum);
  AllowReloads(jet.generalMissileInfoArray, jet.m_GeneraMissileCurrentNum);
}

}  // namespace zelmar
