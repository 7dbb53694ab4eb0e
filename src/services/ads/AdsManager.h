#pragma once

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "services/ads/SO_AdsManager.h"

namespace zelmar {

class Ad;
class Canvas;
class NativeAdHandler;
class NativeOverlayAdHandler;
class SO_Ad;
class SO_AdsManager;
class Text;
class UiRect;

/// The ads' one scene component: the gates that every placement asks, and the screens shown while an ad is
/// on its way. It also starts the job catalogue, so a second copy resets every job.
class AdsManager : public Component {
 public:
  /// The scene's views. Only the twelve that have a placement of the same name are linked to it.
  struct ClsAds {
    static void Describe(TypeInfo<ClsAds>& type);

    List<Ref<NativeAdHandler>> NativeAds;
    List<Ref<NativeOverlayAdHandler>> NativeOverlayAds;
    List<Ref<Ad>> FullpageAds;
    Ref<Ad> AppOpen, Banner_Small, Banner_Large_Loading, Banner_Large_LvlEnd, Interstitial,
        Interstitial_Splash, Interstitial_TutorialStart, Rewarded, Native_FakeLoading, Native_Loading,
        Native_LvlEnd, NativeOverlay_FakeLoading, NativeOverlay_Loading, NativeOverlay_LvlEnd;
  };

  struct ClsUi {
    static void Describe(TypeInfo<ClsUi>& type);

    Ref<Canvas> CnvAdLoading;
    Ref<Canvas> CnvAppOpenAdLoading;
    Ref<SceneObject> TrnLoadingIcon;
    /// Turns the icon from the manager's frames rather than from a task of its own.
    bool UseUpdateForAnimation = false;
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

  // The gates, each asked by a placement.
  /// The game came from the store (or is a debug build) and the ads plug-in is ready.
  static bool IsAdsAllowed(const SO_Ad& soAd);
  static bool CanLoadAds(const SO_Ad& soAd);
  static bool CanShowAds(const SO_Ad& soAd);
  static bool CanShowFullpageAds(const SO_Ad& soAd);
  static bool IsFullpageAdShowing();

  /// Whether the method's owner has it among the action's listeners already.
  static bool IsMethodRegistered(const Action<>& action, const Callback<>& method);
  static float convertPixelsToDp(float px);
  /// In pixels from the top left of the screen.
  static Rect RectTransformToScreenSpace(const UiRect& rect);
  /// The top left corner of a placeholder for a banner, in density-independent pixels from the top left
  /// of the screen.
  static glm::ivec2 BannerCorner(const UiRect& placeholder);

  void ShowAdLoadingUi();
  void HideAdLoadingUi();
  void ToggleAppOpenAdLoadingUI(bool isOn);
  void ShowBannerPlaceHolderUi();
  void HideBannerPlaceHolderUi();

  /// False from the start of a full-page show until a while after its end.
  static inline RunWide<bool> _isFullpageAdCooldownCompleted{true};
  /// Reads and writes `_isFullpageAdCooldownCompleted`, tracing each write.
  static inline struct CooldownFlag {
    operator bool() const { return *_isFullpageAdCooldownCompleted; }
    CooldownFlag& operator=(bool completed);
  } IsFullpageAdCooldownCompleted;

  static inline Ref<AdsManager> Instance;
  static inline RunWide<Action<>> FullpageAdOpen;
  /// Also raised when a full-page ad fails to open.
  static inline RunWide<Action<>> FullpageAdClose;
  /// Raised with whether the game is now in the background.
  static inline RunWide<Action<bool>> AppStateChanged;

  Ref<SO_AdsManager> _soAdsManager;
  ClsAds _ads;
  ClsUi _ui;
  /// Real seconds between two steps of the "Loading Ad" text.
  float _txtChangeDelay = 0.3f;

  // Kept for older wiring; they do nothing.
  void LoadBannerAd() {}
  void UpdateAdState(ClsAdStates::ClsAdState /*state*/) {}

 private:
  void TestUpdate() {}
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnBackgroundChanged(bool inBackground) override;
  void OnDestroy() override;

  void LinkViews();
  void StoreBannerPosition();
  void AnimateText();
  Routine StepText();
  void AnimateIcon();
  void TurnIcon() const;

  bool _isLoadingUiOn = false;
  RoutineHandle m_TextAnimation;
  RoutineHandle _handleIconAnimation;
};

}  // namespace zelmar
