#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace zelmar {

class TutorialUiElement;

class Button;
class Image;
class SceneObject;
class Text;
template <class T>
class TypeInfo;

/// The button and read-outs of one kind of ammunition, which its weapon keeps up to date.
struct ClsAmmoUI {
  struct ClsAmmoBgImage {
    static void Describe(TypeInfo<ClsAmmoBgImage>& type);

    bool IsOn = true;
    Ref<Image> ImgAmmoBG;
    Color ClrAmmoBgDefault = kWhite;
    Color ClrAmmoBgIfZero{1, 0, 0, 1};
  };

  static void Describe(TypeInfo<ClsAmmoUI>& type);

  // These skip whatever the group does not have.
  /// Takes the backgrounds' present colours as their default ones.
  void RememberDefaultColors();
  void ChangeAmmoUiColor(bool zero) const;
  void ShowCount(std::string text) const;

  Ref<SceneObject> GoBtnFire;
  Ref<Button> BtnFire;
  /// Its fill shows the reload.
  Ref<Image> ImgRefill;
  Ref<SceneObject> GoAmmoRefilledVfx;
  List<ClsAmmoBgImage> AmmoBgImages;
  Ref<Text> TxtAmmoCount;
  /// The pointers that a guide switches on the button.
  Ref<zelmar::TutorialUiElement> TutorialUiElement;
  /// Hints that explain the button.
  List<Ref<SceneObject>> GosTutorial;
};

/// The panels that offer a refill for watching an ad, and tell what came of it.
struct ClsAdsUI {
  static void Describe(TypeInfo<ClsAdsUI>& type);

  Ref<SceneObject> GoWatchAd;
  Ref<SceneObject> GoAdNotAvailable;
  Ref<SceneObject> GoRewardReceived;
  Ref<Text> Txt_WatchAd;
  Ref<Text> Txt_RewardReceived;
};

}  // namespace zelmar
