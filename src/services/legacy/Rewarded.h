#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "platform/services/AdService.h"

namespace zelmar {

class SO_Event;

/// An empty stand-in that nothing uses.
class RewardedPlaceholder {
 public:
  RewardedPlaceholder() = default;
};

/// The older rewarded unit. With the catalogue's rewarded placement preloading, it shows an ad loaded
/// earlier; otherwise it loads one behind a wait panel and shows it at once. Every closed video counts.
class Rewarded : public Component {
 public:
  static void Describe(TypeInfo<Rewarded>& type);

  void Initialize() { LoadRewardedAd(); }
  void LoadRewardedAd();
  /// Always true without preloading.
  bool IsReady() const;
  /// `callback` comes when the ad is seen, whether or not the reward is earned.
  void ShowRewardedAd(Callback<> callback);
  void LoadAndShow(Callback<> callback);
  void DestroyRewarded();

  bool isShowing = false;
  /// The older remote values' rewarded unit, taken when the unit is made; loads go by the catalogue's.
  std::string _adUnitId;
  Ref<SceneObject> rewardedPanel_wait;
  Ref<SO_Event> _soEventInit;

 private:
  void OnCreate() override;
  static bool IsPreload();
  void Request(const std::string& unitId, bool showWhenLoaded);
  void OnAdEvent(AdEvent event);
  void OnLoaded();
  void OnLoadFailed(const std::string& error);
  void Show();
  void OnRewardEarned(const AdEvent& reward);
  /// After a close or a failure to show.
  void EndShow();
  /// Lets the ad go, loads the next when preloading, and counts a closed video.
  void AfterShow(bool closed);

  std::unique_ptr<AdObject> rewardedAd;
  Callback<> _callback;
  bool isLoadingAd = false;
  bool _isAdLoaded = false;
  bool m_ShowWhenLoaded = false;
  /// The ad on the screen was loaded for this show, behind the wait panel.
  bool m_ShownAfterLoad = false;
};

}  // namespace zelmar
