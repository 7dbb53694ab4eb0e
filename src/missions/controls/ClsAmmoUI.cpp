/*
 * Binds the ammunition and ad widgets to their data names and holds the few updates that a weapon
 * makes to its own group. RememberDefaultColors has to run before ChangeAmmoUiColor(false) if the
 * backgrounds are to return to the colours they had in the scene; without it they get the default
 * from the data.
 */
#include "missions/controls/ClsAmmoUI.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/hangar/guide/TutorialUiElement.h"

namespace zelmar {

void ClsAmmoUI::ClsAmmoBgImage::Describe(TypeInfo<ClsAmmoBgImage>& type) {
  type.Field("IsOn", &ClsAmmoBgImage::IsOn)
      .Field("ImgAmmoBG", &ClsAmmoBgImage::ImgAmmoBG)
      .Field("ClrAmmoBgDefault", &ClsAmmoBgImage::ClrAmmoBgDefault)
      .Field("ClrAmmoBgIfZero", &ClsAmmoBgImage::ClrAmmoBgIfZero);
}

void ClsAmmoUI::Describe(TypeInfo<ClsAmmoUI>& type) {
  type.Field("GoBtnFire", &ClsAmmoUI::GoBtnFire)
      .Field("BtnFire", &ClsAmmoUI::BtnFire)
      .Field("ImgRefill", &ClsAmmoUI::ImgRefill)
      .Field("GoAmmoRefilledVfx", &ClsAmmoUI::GoAmmoRefilledVfx)
      .Field("AmmoBgImages", &ClsAmmoUI::AmmoBgImages)
      .Field("TxtAmmoCount", &ClsAmmoUI::TxtAmmoCount)
      .Field("TutorialUiElement", &ClsAmmoUI::TutorialUiElement)
      .Field("GosTutorial", &ClsAmmoUI::GosTutorial);
}

// A background that shows an empty stock just now has nothing to tell about its default.
void ClsAmmoUI::RememberDefaultColors() {
  // With white as the present colour and red as ClrAmmoBgIfZero, white becomes the default. If the
  // image is red at that moment, the earlier default stays, so a later refill does not paint the
  // background red.
  for (ClsAmmoBgImage& background : AmmoBgImages) {
    if (background.IsOn && background.ImgAmmoBG &&
        background.ImgAmmoBG->GetColor() != background.ClrAmmoBgIfZero)
      background.ClrAmmoBgDefault = background.ImgAmmoBG->GetColor();
  }
}

void ClsAmmoUI::ChangeAmmoUiColor(bool zero) const {
  for (const ClsAmmoBgImage& background : AmmoBgImages) {
    // A background with IsOn false keeps whatever colour it has, whether the stock is zero or not.
    if (background.IsOn && background.ImgAmmoBG)
      background.ImgAmmoBG->SetColor(zero ? background.ClrAmmoBgIfZero : background.ClrAmmoBgDefault);
  }
}

void ClsAmmoUI::ShowCount(std::string text) const {
  if (TxtAmmoCount) TxtAmmoCount->SetText(std::move(text));
}

void ClsAdsUI::Describe(TypeInfo<ClsAdsUI>& type) {
  type.Field("GoWatchAd", &ClsAdsUI::GoWatchAd)
      .Field("GoAdNotAvailable", &ClsAdsUI::GoAdNotAvailable)
      .Field("GoRewardReceived", &ClsAdsUI::GoRewardReceived)
      .Field("Txt_WatchAd", &ClsAdsUI::Txt_WatchAd)
      .Field("Txt_RewardReceived", &ClsAdsUI::Txt_RewardReceived);
}

}  // namespace zelmar
