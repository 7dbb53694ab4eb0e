/*
 * Drives the older ad layer through its manager and its separate ad units, and judges it by the
 * pages and banners on the platform's ad surface. The manager has to be initialised and given some
 * frames before its units can load. Link().SetTrouble holds back or fails a load or a consent
 * step, which puts a case between two events that normally follow at once. Ad settings sit in the
 * shared SO_Ads and DB_Ads instances, so cases set the preload flag they depend on themselves.
 */
#include <atomic>
#include <thread>

#include "framework/prefs/Prefs.h"
#include "platform/services/AdService.h"
#include "services/ads/DB_Ads.h"
#include "services/ads/SO_Ads.h"
#include "services/legacy/AdsEngineManager.h"
#include "services/legacy/AppOpenAdController.h"
#include "services/legacy/FullpageUnits.h"
#include "services/legacy/LargeBanner.h"
#include "services/legacy/Rewarded.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A rewarded page is kept open half a second longer than this before it is closed as watched.
constexpr float kRewardSeconds = 4;

/// The older ad layer in a scene of its own, with consent given and its ad service started.
class OlderAds : public EngineTest {
 protected:
  OlderAds() {
    // Consent is stored before the scene exists, so Initialize finds the answer already given and
    // goes on to start the ad service.
    platform.GetProfile().Save("ad-consent.json", Json::Object{{"allowed", true}});
    Restart();
    LoadScene(R"(return {
      object "App" { MainThreadRunner },
      object "Older Ads" {
        AdsEngineManager {
          interstitial = "Interstitial", rewarded = "Rewarded", smallBanner = "Small Banner",
          largeBanner = "Level End Banner", largeBanner_loading = "Loading Banner", openAdController = "App Open",
        },
        object "Interstitial" { Interstitial {} },
        object "Rewarded" { Rewarded { rewardedPanel_wait = "Wait" }, object "Wait" { active = false } },
        object "Small Banner" { SmallBanner {} },
        object "Level End Banner" { LargeBanner { type = "LevelComplete" } },
        object "Loading Banner" { LargeBanner { type = "Loading" } },
        object "App Open" { AppOpenAdController { interstitialAd = "../Interstitial", rewardedAd = "../Rewarded" } },
      },
    })");
    manager = Find<AdsEngineManager>("Older Ads");
    rewarded = Find<Rewarded>("Older Ads/Rewarded");
    manager->Initialize();
    RunFrames(5);
  }

  AdSurface& Screen() { return *platform.GetServices().Ads().Surface(); }
  std::size_t BannersShown() { return Screen().Banners().size(); }
  bool PageShown() { return Screen().CurrentPage().has_value(); }
  // One ask either loads or shows, depending on the preload flag. The three frames are enough for
  // a load to finish and, without preload, for the page to open as well.
  void ShowRewarded() {
    manager->ShowRewardedAD([this] { ++callbacks; });
    RunFrames(3);
  }
  static void SetPreload(bool preload) { SO_Ads::Instance()->Rewarded->_data.IsPreload = preload; }

  Ref<AdsEngineManager> manager;
  Ref<Rewarded> rewarded;
  int callbacks = 0;
};

TEST_F(OlderAds, HandedOverWorkRunsOneActionAFrameWhateverThreadAddsIt) {
  constexpr int kActions = 200;
  std::vector<std::int64_t> frames;
  std::atomic<bool> go = false;
  // The other thread spins until the frames are about to run, so that adding and running overlap.
  // Only AddTask crosses threads: the actions run on the main thread, so the vector needs no lock.
  std::thread other([&] {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < kActions; ++i) manager->AddTask([&frames] { frames.push_back(Time::Frame()); });
  });
  go = true;
  // Bounded at 400 frames, so a lost action fails the size check below instead of looping for
  // ever.
  for (int frame = 0; frame < kActions * 2 && frames.size() < kActions; ++frame) RunFrames(1);
  other.join();
  // The loop may run out before the other thread has added everything. At one action a frame, 200
  // more frames clear even a full queue.
  RunFrames(kActions);
  ASSERT_THAT(frames, SizeIs(kActions));
  // Strictly rising frame numbers: two actions run in one frame would record the same number
  // twice.
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_LT(frames[i - 1], frames[i]);
}

TEST_F(OlderAds, TheRemoteValuesStartTheUnitsOnlyWhileTheAdServiceIsOnItsWay) {
  // The service is already running, so this call must not start the units; the small banner would
  // become ready if it did.
  manager->StartAdsManager();
  RunFrames(5);
  EXPECT_TRUE(manager->IsAdmobInitialized());
  EXPECT_FALSE(Find<SmallBanner>("Older Ads/Small Banner")->IsReady()) << "after the start it does nothing";

  Restart();
  LoadScene(R"(return object "Older Ads" { AdsEngineManager {} })");
  // Here Initialize was never called, so there is no start under way for the remote values to
  // complete. The new scene has its own manager, which is why it is looked up again.
  Find<AdsEngineManager>("Older Ads")->StartAdsManager();
  RunFrames(5);
  EXPECT_FALSE(Find<AdsEngineManager>("Older Ads")->IsAdmobInitialized())
      << "before any start it does nothing";
}

TEST_F(OlderAds, APreloadedRewardedAdShowsOnTheSecondAskAndCountsWhenClosed) {
  SetPreload(true);
  ShowRewarded();
  EXPECT_FALSE(PageShown()) << "the first ask only loads";
  ShowRewarded();
  ASSERT_TRUE(PageShown());
  // Two asks were made but only one ad was seen, so a callback fired by the ask that merely loaded
  // would make this 2.
  EXPECT_EQ(callbacks, 1) << "the callback comes with the impression";
  RunSeconds(kRewardSeconds + 0.5f);
  Screen().ClosePage();
  RunFrames(3);
  EXPECT_EQ(Prefs::Store().GetInt("rewardedVideoShown"), 1);
  EXPECT_TRUE(rewarded->IsReady()) << "the next ad loads after the close";
}

TEST_F(OlderAds, ARewardedAdWithoutAUnitIdTakesTheWaitPanelDownAndCanBeAskedAgain) {
  SetPreload(false);
  // Takes the id out and keeps it, because it lives in shared data and the second half of the case
  // needs it back.
  const std::string unitId = std::exchange(DB_Ads::Instance()->Data.Rewarded, "");
  ShowRewarded();
  EXPECT_FALSE(rewarded->rewardedPanel_wait->IsActive());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Rewarded ad failed to load")));

  DB_Ads::Instance()->Data.Rewarded = unitId;
  // Without preload a single ask loads and shows, so the page is up at once; a failed attempt that
  // left the unit busy would block it.
  ShowRewarded();
  EXPECT_TRUE(PageShown());
  Screen().ClosePage();
  RunFrames(3);
  EXPECT_FALSE(rewarded->rewardedPanel_wait->IsActive());
}

TEST_F(OlderAds, ALargeBannerHiddenOrDestroyedBeforeItLoadedNeverAppears) {
  const Ref<LargeBanner> banner = Find<LargeBanner>("Older Ads/Level End Banner");
  // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
  // types and could not share one list otherwise.
  for (const auto& takeAway : {+[](LargeBanner& b) { b.Hide(); }, +[](LargeBanner& b) { b.Destroy(); }}) {
    // With the load stalled, Hide or Destroy is sure to come before the ad does. Lifting the stall
    // afterwards lets the late ad arrive, and it must not bring the banner up.
    platform.GetServices().Link().SetTrouble("ads/load", Trouble::Stall);
    banner->Initialize();
    banner->Show(LargeBanner::BannerPos::bottomRight);
    RunFrames(2);
    takeAway(*banner);
    platform.GetServices().Link().SetTrouble("ads/load", Trouble::None);
    RunSeconds(1);
    EXPECT_EQ(BannersShown(), 0u);
    EXPECT_FALSE(banner->IsAdShowing());
  }
  // The last round destroyed the banner, so this also shows that it can be initialised and shown
  // again.
  banner->Initialize();
  banner->Show(LargeBanner::BannerPos::retain);
  RunSeconds(1);
  EXPECT_EQ(BannersShown(), 1u) << "a shown banner waits for its ad";
}

TEST_F(OlderAds, BannersMakeWayForAFullPageAdAndComeBackOnlyIfTheyWereShowing) {
  const Ref<LargeBanner> large = Find<LargeBanner>("Older Ads/Level End Banner");
  const Ref<SmallBanner> small = Find<SmallBanner>("Older Ads/Small Banner");
  large->Initialize();
  // The small banner is initialised but never shown. It must stay hidden after the page closes, so
  // the count has to return to 1 and not 2.
  small->Initialize();
  RunFrames(3);
  large->Show(LargeBanner::BannerPos::topRight);
  RunFrames(2);
  ASSERT_EQ(BannersShown(), 1u);

  SetPreload(false);
  ShowRewarded();
  EXPECT_EQ(BannersShown(), 0u);
  Screen().ClosePage();
  RunFrames(3);
  EXPECT_EQ(BannersShown(), 1u);
  // The banner returns to the corner it was shown in, not to a default one.
  EXPECT_EQ(large->currentPos(), LargeBanner::BannerPos::topRight);
  EXPECT_FALSE(small->isShowing);
}

TEST_F(OlderAds, TheAppOpenAdWaitsWhileAnotherOlderAdIsOnTheScreen) {
  Find<AppOpenAdController>("Older Ads/App Open")->Initialize();
  SetPreload(false);
  ShowRewarded();
  ASSERT_TRUE(PageShown());
  // The pair of events stands for leaving the app and coming back, which is what brings up the app
  // open ad. While the rewarded page is up it must not appear.
  platform.Post(BackgroundEvent{true});
  platform.Post(BackgroundEvent{false});
  RunFrames(3);
  EXPECT_EQ(Screen().CurrentPage()->format, AdFormat::Rewarded);
  Screen().ClosePage();
  RunFrames(3);

  // The same round trip with nothing on the screen, to show that it was the rewarded page that
  // held the ad back.
  platform.Post(BackgroundEvent{true});
  platform.Post(BackgroundEvent{false});
  RunFrames(3);
  ASSERT_TRUE(PageShown());
  EXPECT_EQ(Screen().CurrentPage()->format, AdFormat::AppOpen);
}

// Cases that load their scene under the name "Splash" and differ in what it holds, so there is no
// common set-up.
class OlderSplashAd : public EngineTest {};

TEST_F(OlderSplashAd, AFailedLoadIsReportedWithTheServicesErrorCode) {
  platform.GetProfile().Save("ad-consent.json", Json::Object{{"allowed", true}});
  Restart();
  LoadScene(R"(return {
    object "App" { MainThreadRunner },
    object "Older Ads" { AdsEngineManager { splashInterstitial = "Splash" }, object "Splash" { SplashInterstitial {} } },
  })",
            "Splash");
  const Ref<AdsEngineManager> manager = Find<AdsEngineManager>("Older Ads");
  manager->Initialize();
  RunFrames(5);
  ASSERT_TRUE(AdsEngineManager::CanShowAds());

  LoggedEvents events;
  platform.GetServices().Link().SetTrouble("ads/load", Trouble::Fail);
  manager->InitSplashInterstitialAd();
  RunFrames(3);
  // The number at the end of the event is the error code the service gave for the load.
  EXPECT_THAT(events.Take(), testing::Contains("splashAd_failedToLoad_EC_2"));
  // Drops the errors of the failed load, so that the last check sees only the one from the failed
  // display.
  TakeErrors();

  platform.GetServices().Link().SetTrouble("ads/load", Trouble::None);
  manager->InitSplashInterstitialAd();
  // Created directly at the service, so the manager knows nothing of it. It occupies the screen
  // and makes the loaded splash ad fail on display with AlreadyShown. The pointer keeps it alive
  // until the case ends.
  const std::unique_ptr<AdObject> other =
      platform.GetServices().Ads().CreateAd(AdFormat::Interstitial, "other", [](AdEvent) {});
  other->Load();
  RunFrames(3);
  other->Show();
  RunFrames(3);
  ASSERT_TRUE(manager->SplashAdLoaded());
  manager->ShowSplashInterstitial();
  RunSeconds(1.5f);
  EXPECT_THAT(events.Take(), testing::Contains("SplashAd_FailedToDisplay_EC_" +
                                               std::to_string(static_cast<int>(AdErrorCode::AlreadyShown))));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("failed to open full screen content")));
}

TEST_F(OlderSplashAd, TheStartOfTheAdServiceNamesEachAdaptersState) {
  platform.GetProfile().Save("ad-consent.json", Json::Object{{"allowed", true}});
  Restart();
  LoadScene(R"(return { object "App" { MainThreadRunner }, object "Older Ads" { AdsEngineManager {} } })",
            "Splash");
  std::vector<std::string> lines;
  // Listening has to begin before Initialize, since the adapter lines are logged during the start.
  const LogListener listener{[&lines](LogLevel, std::string_view line) {
    if (line.starts_with("Adapter")) lines.emplace_back(line);
  }};
  Find<AdsEngineManager>("Older Ads")->Initialize();
  RunFrames(5);
  EXPECT_THAT(lines, testing::ElementsAre("Adapter: Placeholder is initialized."));
}

TEST_F(OlderSplashAd, AConsentErrorNeverHoldsTheSplashBack) {
  // No consent is stored here, so Initialize has to go through both steps. Whichever one fails,
  // the ad service stays off but the next scene may still open, with a single error logged.
  for (const char* step : {"consent/update", "consent/form"}) {
    Restart();
    LoadScene(R"(return {
      object "App" { MainThreadRunner },
      object "Older Ads" { AdsEngineManager {} },
    })",
              "Splash");
    const Ref<AdsEngineManager> manager = Find<AdsEngineManager>("Older Ads");
    platform.GetServices().Link().SetTrouble(step, Trouble::Fail);
    manager->Initialize();
    RunFrames(5);
    EXPECT_TRUE(manager->AllowSceneActivation) << step;
    EXPECT_FALSE(manager->IsAdmobInitialized()) << step;
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << step;
    // Cleared so that the second round gets past the update and fails at the form alone.
    platform.GetServices().Link().SetTrouble(step, Trouble::None);
  }
}

}  // namespace
}  // namespace zelmar
