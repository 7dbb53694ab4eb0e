#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
#include "engine/scene/Component.h"
#include "framework/run/Constants.h"
#include "platform/services/AdService.h"

namespace zelmar {

class SO_Event;
class SplashManager;

/// What the older full-page units share: one interstitial of the ad service at a time, kept until it has
/// been shown and closed, and shown a second of real time after the "ad break" screen went up.
class FullpageUnit : public Component {
 public:
  /// A loaded ad is held and can be shown.
  bool IsReady() const { return interstitialAd && interstitialAd->CanShow(); }
  void DestroyInterstitial() { DestroyAd(); }

 protected:
  /// `title` begins the unit's log lines.
  FullpageUnit(const char* title, bool logsInDebugBuildsOnly)
      : m_Title(title), m_LogsInDebugBuildsOnly(logsInDebugBuildsOnly) {}

  void RequestAd(const std::string& unitId);
  virtual void DestroyAd() { interstitialAd.reset(); }
  /// Shows the ad break, tells the banners, and shows the ad a second later.
  Routine ShowAdAfterDelay(Ref<SceneObject> adBreak, bool logs);
  void Log(std::string_view line) const;
  void HideAdBreak(const Ref<SceneObject>& adBreak) const;

  virtual void OnLoaded() = 0;
  virtual void OnLoadFailed(const std::string& error) = 0;
  virtual void OnOpened() { Log(Title() + " ad full screen content opened."); }
  virtual void OnImpression() { Log(Title() + " ad recorded an impression."); }
  virtual void OnClosed() = 0;
  virtual void OnShowFailed(const std::string& error) = 0;
  std::string Title() const { return m_Title; }

  /// Real seconds between the ad break going up and the ad.
  static constexpr float _preAdShowDelay = 1;

  /// The service's code for the latest failure.
  int m_ErrorCode = 0;

  std::unique_ptr<AdObject> interstitialAd;

 private:
  void OnAdEvent(AdEvent event);

  const char* m_Title;
  bool m_LogsInDebugBuildsOnly;
};

/// A unit that asks for an ad every few seconds until it holds one, and shows it over its ad break.
class RepeatingFullpageUnit : public FullpageUnit {
 public:
  void ShowAd();
  bool IsLoading() const { return isLoading; }

  bool isShowing = false;
  Ref<SceneObject> adBreak;

 protected:
  using FullpageUnit::FullpageUnit;

  /// Calls `load` a second from now and every three seconds after, unless it already does.
  void StartLoading(Callback<> load);
  void StopLoading();
  void Request(const std::string& unitId);
  void DestroyAd() override;
  void OnImpression() override;
  /// Takes the ad break down and lets the ad go, once it has closed or failed to show.
  void CloseAd();

  bool isLoading = false;
  bool isInitialized = false;

 private:
  RoutineHandle m_Repeat;
};

/// The plain interstitial, which loads on its own every three seconds until it holds an ad.
class Interstitial : public RepeatingFullpageUnit {
 public:
  static void Describe(TypeInfo<Interstitial>& type);

  Interstitial() : RepeatingFullpageUnit("Interstitial", false) {}

  void Initialize();
  void StopInvokeRepeating() { StopLoading(); }
  void LoadInterstitialAd();
  void LoadAndShow_InterstitialAd() { Load(true); }

  /// The older remote values' interstitial unit, taken when the unit is made; loads read it afresh.
  std::string _adUnitId;

 private:
  void OnCreate() override;
  void Load(bool showWhenLoaded);
  void OnLoaded() override;
  void OnLoadFailed(const std::string& error) override;
  void OnClosed() override;
  void OnShowFailed(const std::string& /*error*/) override { CloseAd(); }

  bool m_ShowWhenLoaded = false;
};

/// The interstitial at the start of the tutorial, for a player who has not yet flown it.
class Interstitial_TutorialStart : public RepeatingFullpageUnit {
 public:
  static void Describe(TypeInfo<Interstitial_TutorialStart>& type);

  Interstitial_TutorialStart() : RepeatingFullpageUnit(AdKeys::InterstitialAdId_TutorialStart, true) {}

  void Initialize();
  void LoadAd();
  void LoadAndShow_InterstitialAd();

  /// Lets the held tutorial in as soon as the ad closes.
  bool _isActivateNextSceneAsap = false;
  Ref<SO_Event> _soEventInit;
  bool IsLoaded = false;

 private:
  void DestroyAd() override;
  void OnLoaded() override;
  void OnLoadFailed(const std::string& error) override;
  void OnClosed() override;
  void OnShowFailed(const std::string& /*error*/) override { CloseAd(); }
};

/// The interstitial of the splash scene, loaded once.
class SplashInterstitial : public FullpageUnit {
 public:
  static void Describe(TypeInfo<SplashInterstitial>& type);

  SplashInterstitial() : FullpageUnit("Interstitial", false) {}

  void Initialize();
  void ShowAdAtSplash();
  // Kept for older wiring; neither does anything.
  void LoadAndShowSplashAd() {}
  void ShowAdAtHangerEnd() {}

  /// Raised when the ad has closed or failed to show.
  static inline RunWide<Action<>> actionOnAdShown;

  bool isShowing = false;
  Ref<SO_Event> _soEventInit;
  Ref<SO_Event> _soEventAdDisplay;
  /// The older splash scene's manager; the unit does not use it.
  Ref<SplashManager> _splashManager;
  Ref<SceneObject> _adBreak;

 private:
  void OnLoaded() override;
  void OnLoadFailed(const std::string& error) override;
  void OnOpened() override;
  void OnClosed() override;
  void OnShowFailed(const std::string& error) override;
  void ShowAd();

  bool _isAdShown = false;
};

}  // namespace zelmar
