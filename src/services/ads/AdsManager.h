#pragma once

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Ad;
class Canvas;
class Text;
class UiRect;

/// The ads' one scene component: the gates that every placement asks, and the screens shown while an ad is
/// on its way. It also starts the job catalogue, so a second copy resets every job.
class AdsManager : public Component {
 public:
  struct ClsUi {
    static void Describe(TypeInfo<ClsUi>& type);

    Ref<Canvas> CnvAdLoading;
    Ref<Canvas> CnvAppOpenAdLoading;
    Ref<SceneObject> TrnLoadingIcon;
    Vec3 RotateAngle{0, 0, 1};
    /// Degrees a second.
    float RotateSpeed = 200;
    Ref<Text> TxtAdLoading;
    std::string StrLoading = "Loading Ad";
    Ref<Canvas> CnvBannerAdPlaceHolder;
    Ref<UiRect> RectBannerAd;
  };

  /// The preferences that hold the placeholder's corner, in density-independent pixels.
  static constexpr const char* kBannerLeftKey = "X";
  static constexpr const char* kBannerTopKey = "Y";

  static void Describe(TypeInfo<AdsManager>& type);

  /// The game came from the store (or is a debug build) and the ads plug-in is ready.
  static bool IsAdsAllowed();
  static bool CanLoadAds();
  static bool CanShowAds() { return IsAdsAllowed(); }
  static bool CanShowFullpageAds();
  static bool IsFullpageAdShowing();
  /// The top left corner of a placeholder for a banner, in density-independent pixels from the top left
  /// of the screen.
  static glm::ivec2 BannerCorner(const UiRect& placeholder);

  void ShowAdLoadingUi();
  void HideAdLoadingUi();
  void ToggleAppOpenAdLoadingUI(bool isOn);
  void ShowBannerPlaceHolderUi();
  void HideBannerPlaceHolderUi();

  static inline Ref<AdsManager> Instance;
  /// False from the start of a full-page show until a while after its end.
  static inline RunWide<bool> IsFullpageAdCooldownCompleted{true};
  static inline RunWide<Action<>> FullpageAdOpen;
  /// Also raised when a full-page ad fails to open.
  static inline RunWide<Action<>> FullpageAdClose;
  /// Raised with whether the game is now in the background.
  static inline RunWide<Action<bool>> AppStateChanged;

  /// Views, each of which is linked to the placement it names.
  List<Ref<Ad>> _ads;
  ClsUi _ui;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnBackgroundChanged(bool inBackground) override;
  void OnDestroy() override;

  void StoreBannerPosition();
  Routine AnimateLoadingUi();

  RoutineHandle m_LoadingAnimation;
};

}  // namespace zelmar
