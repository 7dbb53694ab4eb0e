/*
 * Drives the advertising code from request to closed page against a simulated ad service. The main
 * fixture stores consent, restarts the game, starts the plug-in and waits for the placements to
 * load; tests then offer ads, inject trouble and advance time. The recurring checks are that no
 * cover is left up, that game time runs again and that the gate for full-page ads reopens. Later
 * tests cover banners, remote values, views linked in a scene, consent and the playable end card.
 */
#include <fstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "platform/services/AdService.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsTemp.h"
#include "services/ads/SO_AdGroup.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsConsent.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/SO_SplashAdChooser.h"
#include "services/ads/placements/SO_NativeAd.h"
#include "services/ads/views/Ad.h"
#include "services/ads/views/AnimationEvents.h"
#include "services/ads/views/PlayableAdHandler.h"
#include "services/config/DB_Firebase.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// How long the gate for full-page ads stays shut after a page closes.
constexpr float kCooldownSeconds = 3;
// A rewarded page closed one second before this earns nothing.
constexpr float kRewardSeconds = 4;

/// The shipped placements, with consent given and the plug-in ready, in a scene after the splash.
class Ads : public EngineTest {
 protected:
  Ads() {
    // Consent and test data are written before Begin, whose restart and plug-in start rely on
    // them.
    platform.GetProfile().Save("ad-consent.json", Json::Object{{"allowed", true}});
    // The spare placement is switched off but may pass requests on to the rewarded one. The two
    // cues are events that the animation test counts.
    WriteData("assets/test_ads", R"(return {
      SO_RewardedInterstitialAd "Bonus" { _data = { AdUnitId = "bonus" } },
      SO_RewardedAd "Spare" { _data = { IsOn = false }, _alternateSoAd = "Rewarded", _canUseAlternateSoAdIfOff = true },
      SO_Event "Load Cue" {}, SO_Event "Show Cue" {},
    })");
    Begin();
  }

  // Starts the game afresh, and may be called again in mid-test to drop the state of the previous
  // case. The catalogue and the extra placement are fetched again after the restart. Troubles,
  // device facts and collected answers are not reset here, so a test that loops has to clear those
  // itself.
  void Begin() {
    Restart();
    LoadScene(R"(return { object "App" { MainThreadRunner }, instance "app/AdsManager" })");
    ads = SO_Ads::Instance();
    bonus = Assets::Load<SO_FullpageAd>("Bonus");
    // Added before the plug-in starts, so the gates that go through this list count the extra
    // placement too.
    ads->FullpageAds.push_back(bonus);
    SO_AdsManager::Instance()->Initialize();
    RunFrames(5);
    // The extra placement gets its load asked for here, once the plug-in has had its frames to
    // start.
    bonus->TryToLoadAd();
    RunFrames(2);
  }

  AdSurface& Screen() { return *platform.GetServices().Ads().Surface(); }
  void SetTrouble(const char* scope, Trouble trouble) {
    platform.GetServices().Link().SetTrouble(scope, trouble);
  }
  void SetOnline(bool online) { platform.GetDevice().Facts().reachable = online; }

  /// Asks for a full-page ad the way the game does.
  void Offer(Ref<SO_FullpageAd> placement) {
    // The app-open placement is not asked directly: it reacts to the game going to the background
    // and coming back, and needs a few frames for that.
    if (placement != ads->AppOpen) return placement->TryToShowAd();
    platform.Post(BackgroundEvent{true});
    platform.Post(BackgroundEvent{false});
    RunFrames(3);
  }

  // Each answer is appended to the shared list, so both the number of answers and their order can
  // be checked. The name given here ends up in the analytics events, as in RequestAdReward_Flares.
  void OfferReward(Ref<SO_RewardedAd> placement) {
    placement->TryToShowAd("Flares", [this](bool earned) { answers.push_back(earned); });
  }

  void CloseAndCoolDown() {
    // Harmless when no page opened, as several trouble cases rely on.
    Screen().ClosePage();
    // Runs 3.2 seconds, just past the cooldown.
    RunSeconds(kCooldownSeconds + 0.2f);
  }

  // Anything over the game counts: either loading screen or the ad page itself.
  static bool IsCovered() {
    const AdsManager::ClsUi& ui = AdsManager::Instance->_ui;
    return ui.CnvAdLoading->IsEnabled() || ui.CnvAppOpenAdLoading->IsEnabled() || FindObject("Ad Page");
  }

  Ref<SO_Ads> ads;
  Ref<SO_FullpageAd> bonus;
  // Outcomes of reward requests in the order they came, true when the reward was earned.
  std::vector<bool> answers;
};

TEST_F(Ads, EachFullPageFormatShowsHoldsTheGameCoolsDownAndReloads) {
  // The four formats go through the same steps, so one format's cooldown must have ended before
  // the next is offered.
  for (const Ref<SO_FullpageAd>& placement :
       {Ref<SO_FullpageAd>(ads->Interstitial), {ads->Rewarded}, bonus, {ads->AppOpen}}) {
    SCOPED_TRACE(placement->Name());
    Offer(placement);
    RunSeconds(1);
    ASSERT_TRUE(FindObject("Ad Page"));
    // A time step of zero means that the game stands still behind the page.
    EXPECT_EQ(Time::Delta(), 0);

    Screen().ClosePage();
    // At 2.9 seconds the page has gone and a new ad has loaded, yet the gate is still shut. At 3.1
    // it must be open.
    RunSeconds(kCooldownSeconds - 0.1f);
    EXPECT_FALSE(IsCovered());
    EXPECT_TRUE(placement->IsAdLoaded());
    EXPECT_FALSE(AdsManager::CanShowFullpageAds(*ads->Interstitial));
    RunSeconds(0.2f);
    EXPECT_TRUE(AdsManager::CanShowFullpageAds(*ads->Interstitial));
  }
}

// Runs four placements through ten troubles, forty cases in all. Each case ends with the same
// demands: nothing covers the game, the gate is open, time moves, and the placement can load again
// once the trouble is over.
TEST_F(Ads, NoTroubleLeavesACoverUpAGateShutOrTheGameHeld) {
  using Placement = SO_FullpageAd;
  // Shows the ad that is already loaded, so that the reload after it is what meets the trouble.
  // The cases set the trouble before calling this; the other way round the reload would succeed.
  const auto useUp = [this](Placement& placement) {
    placement.TryToShowAd();
    RunSeconds(1);
    CloseAndCoolDown();
  };
  const auto noop = [](Placement&) {};
  struct Case {
    const char* name;
    // The first step runs before the offer, the second right after it, while the ad may still be
    // opening.
    std::function<void(Placement&)> before, meanwhile;
  };
  const Case kCases[] = {
      {"offline", [&](Placement& p) { SetOnline(false), useUp(p); }, noop},
      {"load error", [&](Placement& p) { SetTrouble("ads/load", Trouble::Fail), useUp(p); }, noop},
      {"no answer", [&](Placement& p) { SetTrouble("ads/load", Trouble::Stall), useUp(p); }, noop},
      {"show error", [&](Placement&) { SetTrouble("ads/show", Trouble::Fail); }, noop},
      {"late show", [&](Placement&) { SetTrouble("ads/show", Trouble::Stall); },
       [&](Placement&) { RunSeconds(5), SetTrouble("ads/show", Trouble::None); }},
      {"five hours old", [&](Placement&) { platform.GetCalendar().Advance(5 * 3600); }, noop},
      {"scene change", noop, [&](Placement&) { LoadScene("return {}"); }},
      {"destroyed meanwhile", noop, [](Placement& p) { p.DestroyAd(); }},
      {"destroyed before", [](Placement& p) { p.DestroyAd(); }, noop},
      {"other thread", [&](Placement&) { SetTrouble("ads/event", Trouble::OtherThread); }, noop},
  };
  for (const char* name : {"Interstitial", "Rewarded", "Bonus", "AppOpen"}) {
    for (const Case& trouble : kCases) {
      SCOPED_TRACE(std::string(name) + ": " + trouble.name);
      // A fresh start for every case, so an ad or a cooldown from the last one cannot hide a
      // failure.
      Begin();
      const Ref<Placement> placement = Assets::Load<Placement>(name);
      trouble.before(*placement);
      Offer(placement);
      trouble.meanwhile(*placement);
      // Long enough for a load or show that gets no answer to be given up.
      RunSeconds(9);
      CloseAndCoolDown();
      EXPECT_FALSE(IsCovered());
      EXPECT_TRUE(AdsManager::CanShowFullpageAds(*ads->Interstitial));
      EXPECT_GT(Time::Delta(), 0);

      // Network and service are put right before the final request, so a failure below means that
      // the placement itself is stuck.
      SetOnline(true);
      for (const char* request : {"ads/load", "ads/show", "ads/event"}) SetTrouble(request, Trouble::None);
      placement->TryToLoadAd();
      RunSeconds(0.1f);
      EXPECT_TRUE(placement->IsAdAvailable()) << "the placement never recovers";
    }
  }
}

TEST_F(Ads, AWatchedAdPaysOnceEvenIfAskedAgainMeanwhileOrThroughAnAlternate) {
  // The spare placement is off, so its round is served by the rewarded one and must log and pay in
  // the same way.
  for (const Ref<SO_RewardedAd>& placement : {ads->Rewarded, Assets::Load<SO_RewardedAd>("Spare")}) {
    LoggedEvents events;
    OfferReward(placement);
    RunSeconds(1);
    // The second request is logged but must get no answer, neither now nor when the page closes.
    placement->TryToShowAd("Cash",
                           [](bool) { ADD_FAILURE() << "a request made during the ad was answered"; });
    RunSeconds(kRewardSeconds);
    CloseAndCoolDown();
    // Taking the answers out also empties the list for the next round.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true));
    EXPECT_THAT(events.Take(),
                ElementsAre("RequestAdReward_Flares", "RequestAdReward_Cash", "AdRewardPassed_Flares"));
  }
}

TEST_F(Ads, AnOfferThatPaysNothingIsStillAnswered) {
  LoggedEvents events;
  OfferReward(ads->Rewarded);
  // Three seconds of the required four, so closing now earns nothing.
  RunSeconds(kRewardSeconds - 1);
  Screen().ClosePage();
  RunSeconds(2);
  OfferReward(ads->Rewarded);  // Inside the cooldown.
  // Four seconds have passed since the page closed, so the next refusal comes from the missing ad
  // and not from the cooldown.
  RunSeconds(2);
  ads->Rewarded->DestroyAd();
  OfferReward(ads->Rewarded);  // Not ready.
  RunSeconds(1);
  EXPECT_THAT(answers, ElementsAre(false, false, false));
  // These three unpaid offers log the request and nothing more; the failure event belongs to a
  // show that was tried and went wrong.
  EXPECT_THAT(events.Take(), testing::Each(testing::Eq("RequestAdReward_Flares")));

  SetTrouble("ads/show", Trouble::Fail);
  // The second since the last refusal gave the placement time to load again, so this offer gets as
  // far as the failing show.
  OfferReward(ads->Rewarded);
  RunSeconds(1);
  EXPECT_THAT(events.Take(), ElementsAre("RequestAdReward_Flares", "AdRewardFailed_Flares"));
  EXPECT_EQ(answers.size(), 4u);
}

TEST_F(Ads, ABannerReplacesTheOthersAndStepsAsideForAFullPageAd) {
  EXPECT_THAT(Screen().Banners(), IsEmpty());
  ads->Banner_Large_LvlEnd->TryToShowAd();
  Assets::Load<SO_AdGroup>("SmallBanners")->TryToShowAd();
  // The second request replaced the large banner instead of adding to it.
  ASSERT_EQ(Screen().Banners().size(), 1u);
  EXPECT_EQ(Screen().Banners()[0].place, BannerLayout::Place::Bottom);

  ads->Interstitial->TryToShowAd();
  RunSeconds(1);
  // The banner leaves the screen while the page is up, and must be back after the cooldown.
  EXPECT_THAT(Screen().Banners(), IsEmpty());
  CloseAndCoolDown();
  EXPECT_TRUE(FindObject("First Banner") && !FindObject("Second Banner"));
}

TEST_F(Ads, ABannerComesBackAfterBeingDestroyedOrFailingToLoad) {
  SO_BannerAd& banner = *ads->Banner_Small;
  banner._data.IsImmortal = false;
  for (const Trouble trouble : {Trouble::None, Trouble::Fail, Trouble::Stall, Trouble::OtherThread}) {
    banner.DestroyAd();
    EXPECT_FALSE(AdsManager::Instance->_ui.CnvBannerAdPlaceHolder->IsEnabled());
    // The first request meets the trouble and the next two do not. Whatever happened to the first
    // load, exactly one banner must be up at the end, neither none nor two.
    for (const Trouble now : {trouble, Trouble::None, Trouble::None}) {
      SetTrouble("ads/load", now);
      banner.TryToShowAd();
      RunFrames(3);
    }
    EXPECT_EQ(Screen().Banners().size(), 1u);
  }
}

TEST_F(Ads, RemoteValuesSwitchPlacementsAndPlaceBanners) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the configuration starts.
  std::ofstream(platform.GetProfile().PathOf("remote-config.json"))
      << R"({"Interstitial_IsOn": false, "BannerAdPosition": 9})";
  // The manager is started first and given its frames, then the configuration that reads the file.
  Assets::Load<SO_Plugin>("SO_FirebaseManager")->Initialize();
  RunFrames(5);
  Assets::Load<SO_Plugin>("SO_FirebaseRemoteConfig")->Initialize();
  RunSeconds(1);

  ads->Interstitial->TryToShowAd();
  ads->Interstitial_LvlBtnClick->TryToLoadAd();
  // One remote switch turns off both interstitials: the first may not show and the second may not
  // even load.
  EXPECT_FALSE(ads->Interstitial->IsAdShowing() || ads->Interstitial_LvlBtnClick->IsAdLoading());
  ads->Banner_Small->_getPositionFromRemoteConfig = true;
  ads->Banner_Small->TryToShowAd(BannerAdPositions::Top);
  ASSERT_EQ(Screen().Banners().size(), 1u);
  // The remote value 9 wins over the requested top. The 320 by 50 banner is centred on the 1280
  // wide screen, at 480, with the other offset at 670.
  EXPECT_EQ(Screen().Banners()[0].offset, glm::ivec2((1280 - 320) / 2, 720 - 50));
}

TEST_F(Ads, ABannerTakesItsRemotePositionBySizeAndRemembersWhereItWent) {
  SO_BannerAd& banner = *ads->Banner_Small;
  banner.TryToShowAd();
  RunFrames(3);
  banner._getPositionFromRemoteConfig = true;
  DB_Firebase::ClsData& remote = DB_Firebase::Instance()->Data;
  struct Case {
    EnmBannerAdSizes size;
    int position, rectanglePosition;
    BannerAdPositions placed;
  };
  // A small banner reads the first remote number, so 3 puts it top right. The medium rectangle
  // reads the second, and 5 puts it bottom right. Out of range, -1 becomes the top and 9 the
  // custom place.
  const Case cases[] = {
      {EnmBannerAdSizes::Banner_Small, 3, 5, BannerAdPositions::TopRight},
      {EnmBannerAdSizes::Banner_MediumRect, 3, 5, BannerAdPositions::BottomRight},
      {EnmBannerAdSizes::Banner_Small, -1, 5, BannerAdPositions::Top},
      {EnmBannerAdSizes::Banner_Small, 9, 5, BannerAdPositions::Custom},
  };
  for (const Case& c : cases) {
    banner._soAdSize->BannerAdSize = c.size;
    remote.BannerAdPosition = c.position;
    remote.BannerRectAdPosition = c.rectanglePosition;
    // The bottom is not the expected place in any case, so a banner found there would mean that
    // the remote value was ignored.
    banner.SetPosition(BannerAdPositions::Bottom);
    EXPECT_EQ(*AdsTemp::CurrentBannerAdPosition, c.placed) << c.position;
    ASSERT_EQ(Screen().Banners().size(), 1u);
    EXPECT_EQ(static_cast<int>(Screen().Banners()[0].place), static_cast<int>(c.placed)) << c.position;
  }
  // The size belongs to a separate asset that the banner refers to, so it is put back.
  banner._soAdSize->BannerAdSize = EnmBannerAdSizes::Banner_Small;
}

TEST_F(Ads, PriorityPlacementsAndOwnCooldownsHoldAnInterstitialBack) {
  SO_InterstitialAd& lesser = *ads->Interstitial_Splash;
  // With a priority placement ready, asking for the lesser ad shows the priority one, and the
  // lesser stays idle without loading.
  lesser._priorityAds = {ads->Interstitial};
  // Twenty seconds outlast the common cooldown: about four have passed at the second request,
  // which must still be refused.
  ads->Interstitial->_data.CooldownTime = 20;
  lesser.TryToLoadAd();
  lesser.TryToShowAd();
  EXPECT_EQ(lesser.AdState(), EnmAdStates::None);
  EXPECT_TRUE(ads->Interstitial->IsAdShowing());

  RunSeconds(1);
  CloseAndCoolDown();
  ads->Interstitial->TryToShowAd();
  EXPECT_FALSE(ads->Interstitial->IsAdShowing());
}

TEST_F(Ads, EveryThirdInterstitialIsFollowedByAnAppOpenAdWhenAskedFor) {
  DB_Firebase::Instance()->Data.IsShowAppOpenAfterInterstitial = true;
  for (int shown = 1; shown <= 6; ++shown) {
    SCOPED_TRACE(shown);
    // The sixth would again be followed by an app-open ad, so it is taken away to see that the
    // turn passes without harm.
    if (shown == 6) ads->AppOpen->DestroyAd();
    ads->Interstitial->TryToShowAd();
    RunSeconds(1);
    Screen().ClosePage();
    RunSeconds(0.3f);
    // Checked soon after the interstitial closes, since the follow-up opens without waiting for
    // the cooldown.
    EXPECT_EQ(ads->AppOpen->IsAdShowing(), shown == 3);
    RunSeconds(1);
    // In the third round a second page is up and has to be closed before the cooldown can run.
    if (shown == 3) Screen().ClosePage();
    RunSeconds(kCooldownSeconds);
  }
  // The sixth found no app-open ad, and so left every gate open.
  EXPECT_TRUE(AdsManager::CanShowFullpageAds(*ads->Interstitial));
  EXPECT_FALSE(IsCovered());
}

TEST_F(Ads, AReturnToTheGameThatShowsNoAppOpenAdTakesItsCoverDown) {
  // The interstitial is requested a few frames after the return, while the app-open ad's cover may
  // still be up.
  const auto interstitialMeanwhile = [this] {
    platform.Post(BackgroundEvent{true});
    platform.Post(BackgroundEvent{false});
    RunFrames(3);
    ads->Interstitial->TryToShowAd();
  };
  const std::pair<const char*, std::function<void()>> kCases[] = {
      {"passed unseen",
       [this] {
         // The switch below it takes effect only in a debug build.
         platform.GetDevice().Facts().debugBuild = true;
         SO_AdsManager::Instance()->_dontShowAppOpenAdsForTest = true;
         Offer(ads->AppOpen);
       }},
      {"another ad meanwhile", interstitialMeanwhile},
      {"no ad to show", [this] { ads->AppOpen->DestroyAd(), Offer(ads->AppOpen); }},
  };
  for (const auto& [name, attempt] : kCases) {
    SCOPED_TRACE(name);
    Begin();
    attempt();
    RunSeconds(2);
    // Just some of the attempts put a page up, such as the interstitial, so closing depends on
    // whether one is there.
    if (FindObject("Ad Page")) CloseAndCoolDown();
    EXPECT_FALSE(ads->AppOpen->IsAdShowing());
    EXPECT_FALSE(IsCovered());
    // Put back so that the next case starts as a normal build.
    platform.GetDevice().Facts().debugBuild = false;
    TakeErrors();  // A debug build traces the refusals as errors.
  }
}

TEST_F(Ads, AReturnToTheGameWaitsForTheNextGoodLoadButNeverShowsDuringTheSplash) {
  platform.GetDevice().Facts().debugBuild = true;
  std::vector<std::string> lines;
  // The listener holds a reference to the list, which is declared first and therefore outlives it.
  const LogListener listener{[&lines](LogLevel, std::string_view line) { lines.emplace_back(line); }};
  const auto returnToGame = [this] {
    platform.Post(BackgroundEvent{true});
    platform.Post(BackgroundEvent{false});
    RunFrames(3);
  };

  // The scene's name matters: while the splash is the current scene, the game does not count as
  // launched.
  LoadScene("return {}", "Splash");
  returnToGame();
  RunSeconds(2);
  EXPECT_FALSE(FindObject("Ad Page"));
  // The log line shows that the ad was held back by the launch check and not for want of a loaded
  // ad.
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("TryToLoadAndShowAd()._isGameLaunched == false")));

  LoadScene("return {}");
  SetTrouble("ads/load", Trouble::Fail);
  // Leaves the placement with no ad and a failing service, so the return below has nothing to show
  // and must wait.
  ads->AppOpen->DestroyAd();
  ads->AppOpen->TryToShowAd();  // fails as not ready, and its reload fails too
  RunFrames(3);
  ASSERT_FALSE(ads->AppOpen->IsAdAvailable());
  returnToGame();
  RunSeconds(2);
  EXPECT_FALSE(FindObject("Ad Page"));
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("OnFrameDelayed.TryToLoadAndShowAd()")));
  SetTrouble("ads/load", Trouble::None);
  // Nothing asks for a show here: the page must come from the request left waiting by the earlier
  // return.
  ads->AppOpen->TryToLoadAd();
  RunSeconds(1);
  EXPECT_TRUE(FindObject("Ad Page")) << "the show waiting for a load was dropped when the load failed";
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("_isAdLoaded: true, _ad != null: true")));
  CloseAndCoolDown();
  platform.GetDevice().Facts().debugBuild = false;
  TakeErrors();  // A debug build traces the refusals as errors.
}

// An expired ad cannot be shown. An immortal placement holds on to it and goes idle, while a
// mortal one drops it and starts loading another.
TEST_F(Ads, AnAdThatCannotShowIsKeptOnlyByAnImmortalPlacement) {
  for (const bool immortal : {true, false}) {
    SCOPED_TRACE(immortal ? "immortal" : "mortal");
    Begin();
    SO_FullpageAd& appOpen = *ads->AppOpen;
    appOpen._data.IsImmortal = immortal;
    ASSERT_TRUE(appOpen.IsAdLoaded());
    platform.GetCalendar().Advance(5 * 3600);  // past the ad's life
    appOpen.TryToShowAd();
    EXPECT_EQ(appOpen.IsAdAvailable(), immortal);
    EXPECT_EQ(appOpen.AdState(), immortal ? EnmAdStates::None : EnmAdStates::Loading);
  }
}

TEST_F(Ads, AReturnAfterALongSpellAwayReplacesTheExpiredAppOpenAd) {
  ASSERT_TRUE(ads->AppOpen->IsAdLoaded());
  platform.GetCalendar().Advance(5 * 3600);  // past the ad's life
  // The first return finds the expired ad and shows nothing, but has to set off the load that the
  // second return uses.
  Offer(ads->AppOpen);
  RunSeconds(2);
  EXPECT_FALSE(FindObject("Ad Page"));
  Offer(ads->AppOpen);
  RunSeconds(2);
  EXPECT_TRUE(FindObject("Ad Page")) << "the expired ad is kept, and no other loads";
}

TEST_F(Ads, TheLaunchAdIsChosenOnceAndIgnoresRequestsUntilThen) {
  const Ref<SO_SplashAdChooser> launch = Assets::Load<SO_SplashAdChooser>("LaunchAd");
  // Nothing has been chosen yet, so these three calls must pass without touching either candidate.
  launch->HideAd();
  launch->DestroyAd();
  launch->TryToShowAd();
  EXPECT_FALSE(AdsManager::IsFullpageAdShowing());

  DB_Firebase::Instance()->Data.IsSplashInterstitialAdOn = true;
  launch->TryToLoadAd();
  // The switch is turned off after the load has made the choice, and the show must keep to the
  // interstitial.
  DB_Firebase::Instance()->Data.IsSplashInterstitialAdOn = false;
  RunFrames(2);
  launch->TryToShowAd();
  EXPECT_TRUE(ads->Interstitial_Splash->IsAdShowing());
}

// Plays curtain cues under different remote values and counts the load and show events they raise.
// In a tutorial with its ads on, two plays raise one load but two shows. A tutorial reset without
// those ads still shows, because the reset has a switch of its own.
TEST_F(Ads, AnimationCuesAskForAnInterstitialAsTheRemoteValuesAllow) {
  auto& remote = DB_Firebase::Instance()->Data;
  struct Case {
    const char* name;
    bool tutorial, reset, skippedByAd, tutorialAds;
    int loads, shows;
  };
  // Each cue is played twice.
  const Case kCases[] = {
      {"mission reset", false, true, false, false, 2, 2},
      {"tutorial", true, false, false, true, 1, 2},
      {"tutorial without its ads", true, false, false, false, 0, 0},
      {"tutorial reset without its ads", true, true, false, false, 0, 2},
      {"tutorial skipped by an ad", true, true, true, true, 0, 0},
  };
  int loads = 0, shows = 0;
  // Registered once, outside the loop; registering for each case would count every cue several
  // times.
  Assets::Load<SO_Event>("Load Cue")->RegisterEvent([&] { ++loads; });
  Assets::Load<SO_Event>("Show Cue")->RegisterEvent([&] { ++shows; });
  for (const Case& cue : kCases) {
    SCOPED_TRACE(cue.name);
    loads = shows = 0;
    // A new scene gives each case a new component, so nothing remembered from the last case's
    // loads carries over.
    LoadScene(R"(return {
      object "Curtain" { AnimationEvents { _soEventAdLoad = "Load Cue", _soEventAdShow = "Show Cue" } },
    })");
    AnimationEvents& events = *Find<AnimationEvents>("Curtain");
    events.isTutorialScene = cue.tutorial;
    events._isResetMissionAnimation = cue.reset;
    Temp::IsTutorialSkippedViaAd = cue.skippedByAd;
    remote.showAdsInTutorialMode = cue.tutorialAds;
    // On for every case, so the differences in the table come from the other flags.
    remote.IsLvlResetAdOn = true;
    for (int played = 0; played < 2; ++played) events.LoadAd(), events.ShowAd();
    EXPECT_EQ(loads, cue.loads);
    EXPECT_EQ(shows, cue.shows);
  }
}

TEST_F(Ads, OnlyAStoreInstallShowsAdsAndOnlyADebugBuildPassesThemUnseen) {
  SO_AdsManager::Instance()->_dontShowRewardedAdsForTest = true;
  platform.GetDevice().Facts().installer = "elsewhere";
  // Refused because of the installer, and still answered, with false.
  OfferReward(ads->Rewarded);
  EXPECT_FALSE(Is::CanShowAds());
  // With the test switch set above, a debug build passes the ad unseen: the answer is true and no
  // page opens.
  platform.GetDevice().Facts().debugBuild = true;
  OfferReward(ads->Rewarded);
  RunSeconds(1);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_FALSE(IsCovered());
}

TEST_F(Ads, TheLoadingOverlayTurnsItsIconWithTheManagerSwitchedOffAndSpellsItsDotsWithItOn) {
  AdsManager& manager = *AdsManager::Instance;
  const Ref<SceneObject> icon = manager._ui.TrnLoadingIcon;
  const Text& text = *manager._ui.TxtAdLoading;
  struct Case {
    bool active, useUpdate;
    const char* textAfterASecond;
  };
  // The dots need an active manager, so the text stays bare when it is off, while the icon must
  // turn in all three cases. The second flag chooses how the animation is driven.
  for (const Case& c : {Case{false, false, "Loading Ad"}, Case{true, false, "Loading Ad..."},
                        Case{true, true, "Loading Ad..."}}) {
    SCOPED_TRACE(testing::Message() << c.active << c.useUpdate);
    manager.Owner().SetActive(c.active);
    manager._ui.UseUpdateForAnimation = c.useUpdate;
    const Quat before = icon->LocalRotation();
    manager.ShowAdLoadingUi();
    RunSeconds(1);
    EXPECT_EQ(text.GetText(), c.textAfterASecond);
    EXPECT_NE(icon->LocalRotation(), before) << "the icon stood still";

    manager.HideAdLoadingUi();
    // Taken right after hiding, so any later change means that the animation was not stopped.
    const Quat hidden = icon->LocalRotation();
    RunSeconds(0.5f);
    EXPECT_EQ(icon->LocalRotation(), hidden) << "the icon turned on after the overlay was hidden";
  }
}

TEST_F(Ads, GatesSkipAMissingPlacementAndFullPageActionsAreRaisedOnlyWhenHeard) {
  // An empty entry at the front is the first thing the gates meet when they go through the list.
  ads->FullpageAds.insert(ads->FullpageAds.begin(), Ref<SO_Ad>());
  EXPECT_FALSE(AdsManager::IsFullpageAdShowing());
  EXPECT_TRUE(AdsManager::CanShowFullpageAds(*ads->Interstitial));

  int opened = 0;
  *AdsManager::FullpageAdOpen += [&opened] { ++opened; };
  Offer(ads->Interstitial);
  RunSeconds(1);
  EXPECT_EQ(opened, 1);
  // One open page shuts the gate for the other placements as well.
  EXPECT_FALSE(AdsManager::CanShowFullpageAds(*ads->Rewarded));
  CloseAndCoolDown();
}

// An asset's name is tested against the names of its two kinds. "AppOpen" does not contain
// "Splash", so only its second kind is wrong; "Banner_Small" lacks "Rewarded", so only its first
// is.
TEST_F(Ads, APlacementsNameMustHoldTheNamesOfItsKinds) {
  struct Case {
    const char* name;
    EnmAdTypes type;
    EnmAdTypesSE typeSE;
    bool typeWrong, typeSEWrong;
  };
  const Case cases[] = {
      {"Interstitial_Splash", EnmAdTypes::Interstitial, EnmAdTypesSE::Interstitial, false, false},
      {"AppOpen", EnmAdTypes::AppOpen, EnmAdTypesSE::Splash, false, true},
      {"Banner_Small", EnmAdTypes::Rewarded, EnmAdTypesSE::Banner, true, false},
  };
  for (const Case& c : cases) {
    const Ref<SO_Ad> ad = Assets::Load<SO_Ad>(c.name);
    ad->AdType = c.type;
    ad->AdTypeSE = c.typeSE;
    EXPECT_EQ(ad->IsTypeNotCorrect(), c.typeWrong) << c.name;
    EXPECT_EQ(ad->IsSETypeNotCorrect(), c.typeSEWrong) << c.name;
  }
}

// Starts without stored consent or a running plug-in, for tests that build their own scene and
// need that early state.
class AdsScene : public EngineTest {};

TEST_F(AdsScene, ViewsAreLinkedByNameAndAMissingPairStopsNothingElse) {
  // Leaves one view without a placement. Linking must skip that pair and still carry out the steps
  // checked below.
  SO_Ads::Instance()->Native_Loading = {};
  LoadScene(R"(return {
    object "App" { MainThreadRunner },
    object "Level End View" { NativeAdHandler {} },
    object "Loading View" { NativeAdHandler {} },
    instance "app/AdsManager" {
      AdsManager { _ads = { Native_LvlEnd = "/Level End View", Native_Loading = "/Loading View" } },
    },
  })");
  RunFrames(2);
  EXPECT_EQ(SO_Ads::Instance()->Native_LvlEnd->_linkedAd, Find<NativeAdHandler>("Level End View"));
  // No view in the scene is named for this placement, so its link stays empty.
  EXPECT_FALSE(SO_Ads::Instance()->NativeOverlay_LvlEnd->_linkedAd);
  EXPECT_TRUE(Prefs::Store().Has(AdsManager::kBannerLeftKey)) << "the banner's place was not stored";
  EXPECT_TRUE(AdsManager::AppStateChanged->HasListeners())
      << "the app-open ad hears nothing of the foreground";
  EXPECT_EQ(AdsManager::Instance->_soAdsManager, SO_AdsManager::Instance());
}

TEST_F(AdsScene, ANativeOverlayViewReportsThroughItsPlacementAndOnlyHidesAnImmortalOne) {
  LoadScene(
      R"(return object "Panel" { NativeOverlayAdHandler { _linkedSoAd = asset "NativeOverlay_LvlEnd" } })");
  NativeOverlayAdHandler& view = *Find<NativeOverlayAdHandler>("Panel");
  SO_Ad& placement = *view._linkedSoAd;
  int fails = 0;
  view._events.OnLoadAd.Fail += [&fails] { ++fails; };

  placement._data.IsOn = false;
  view.LoadAd();
  // A placement that is switched off is not asked at all, so there is no failure to report, unlike
  // the shut gate below.
  EXPECT_EQ(fails, 0) << "a switched-off placement was asked";
  placement._data.IsOn = true;
  view.LoadAd();  // the plug-in has not started, so the gate is shut
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(placement.AdState(), EnmAdStates::None);

  // Puts the placement into the loading state by hand, so the two destroy calls have a state they
  // could wrongly change.
  view.LoadAdCalled();
  placement._data.IsImmortal = true;
  view.DestroyAd();
  EXPECT_EQ(placement.AdState(), EnmAdStates::Loading);
  placement._data.IsImmortal = false;
  view.DestroyAd();
  EXPECT_EQ(placement.AdState(), EnmAdStates::Loading) << "an overlay's destroy keeps a state off the screen";
  EXPECT_FALSE(view.IsAdShowing());
}

TEST_F(Ads, ANativeOverlayShownFromDataHearsOfFullPageAdsUntilHidden) {
  SO_Ad& overlay = *ads->NativeOverlay_LvlEnd;
  // Invoked by name through reflection, the way data calls it, so the operation has to stay
  // registered.
  overlay.ReflectedType().FindOperation("ShowAd", 0)->Invoke(overlay);
  EXPECT_TRUE(overlay.IsAdShowing());
  Offer(ads->Interstitial);
  RunSeconds(1);
  EXPECT_TRUE(overlay.IsAdAlreadyShowing()) << "the overlay did not hear the full-page ad open";
  CloseAndCoolDown();
  // The overlay counts as covered only while the full-page ad is up, and must return to its former
  // state afterwards.
  EXPECT_FALSE(overlay.IsAdAlreadyShowing());

  overlay.HideAd();
  // Hiding keeps the loaded ad, so the overlay could be shown again without a new load.
  EXPECT_TRUE(overlay.IsAdLoaded());
  Offer(ads->Interstitial);
  RunSeconds(1);
  EXPECT_FALSE(overlay.IsAdAlreadyShowing()) << "a hidden overlay still listens";
  CloseAndCoolDown();
}

TEST_F(Ads, TheAdsPluginNamesItsTestDevicesAndAdaptersAndADebugBuildTracesTheConsentSteps) {
  platform.GetDevice().Facts().debugBuild = true;
  std::vector<std::string> lines;
  const LogListener listener{[&lines](LogLevel, std::string_view line) { lines.emplace_back(line); }};
  SO_AdsManager::Instance()->Initialize();
  RunFrames(5);
  EXPECT_EQ(Screen().TestDeviceIds(), *SO_AdsManager::TestDeviceIds);
  EXPECT_THAT(lines, testing::Contains("Adapter Placeholder is Ready"));
  std::vector<std::string> steps;
  for (const std::string& line : lines) {
    // The prefix "GatherConsent() " is 16 characters long, so the two characters after it are the
    // step number.
    if (line.starts_with("GatherConsent() ")) steps.push_back(line.substr(16, 2));
  }
  // Steps 02 and 05 do not occur on this path; the order of the others matters.
  EXPECT_THAT(steps, ElementsAre("01", "03", "04", "06"));

  lines.clear();
  // The scene component gathers consent by a route of its own, which must not write the numbered
  // lines.
  LoadScene(R"(return object "Consent" { AdsConsentHandler {} })");
  Find<AdsConsentHandler>("Consent")->GatherConsent();
  RunFrames(3);
  EXPECT_THAT(lines, testing::Contains("Gathering consent."));
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::StartsWith("GatherConsent() "))));
}

TEST_F(AdsScene, TheOlderConsentCheckShowsTheFormOnlyWhileConsentIsRequired) {
  LoadScene(R"(return { object "App" { MainThreadRunner }, object "Check" { GDPRScript {} } })");
  RunFrames(5);
  AdSurface& screen = *platform.GetServices().Ads().Surface();
  // Asserted, because answering makes sense only while the form is up.
  ASSERT_TRUE(screen.IsAskingConsent());
  screen.AnswerConsent(true);
  RunFrames(5);
  EXPECT_FALSE(screen.IsAskingConsent()) << "the fresh form was shown again";
  EXPECT_TRUE(SO_AdsConsent::CanRequestAds());
}

TEST_F(Ads, TheCatalogueRebuildsItsFullListKindByKindLeavingTheInterstitialsOwnListOut) {
  // The expected list is built in the order banners, native, overlays, full page, so a change of
  // order fails as well as a missing entry.
  std::vector<Ref<SO_Ad>> expected;
  for (const auto& ad : ads->BannerAds) expected.push_back(ad);
  for (const auto& ad : ads->NativeAds) expected.push_back(ad);
  for (const auto& ad : ads->NativeOverlayAds) expected.push_back(ad);
  for (const auto& ad : ads->FullpageAds) expected.push_back(ad);
  // If the interstitials' own list were empty, leaving it out would prove nothing.
  ASSERT_FALSE(ads->InterstitialAds.empty());
  ads->ReflectedType().FindOperation("FillAllAdsFromGroupAds", 0)->Invoke(*ads);
  EXPECT_EQ(std::vector<Ref<SO_Ad>>(ads->AllAds.begin(), ads->AllAds.end()), expected);
}

TEST_F(Ads, TheLaunchAdMarksOnlyItsChoiceLoadingAndShowing) {
  const Ref<SO_SplashAdChooser> chooser = Assets::Load<SO_SplashAdChooser>("LaunchAd");
  chooser->InitializeAd();
  const bool interstitial = DB_Firebase::Instance()->Data.IsSplashInterstitialAdOn;
  // The casts give both branches a common type, as the two placements are of different classes.
  SO_Ad& chosen = interstitial ? static_cast<SO_Ad&>(*ads->Interstitial_Splash) : *ads->AppOpen;
  SO_Ad& other = interstitial ? static_cast<SO_Ad&>(*ads->AppOpen) : *ads->Interstitial_Splash;
  // The unchosen placement may already have loaded, so its state is compared with this one and not
  // with a fixed value.
  const EnmAdStates otherState = other.AdState();
  const auto call = [&](const char* operation) {
    chooser->ReflectedType().FindOperation(operation, 0)->Invoke(*chooser);
  };
  call("LoadAd");
  EXPECT_TRUE(chosen.IsAdLoading());
  call("ShowAd");
  EXPECT_TRUE(chosen.IsAdShowing());
  EXPECT_EQ(other.AdState(), otherState);
}

// A load asked for together with a show puts the loading screen up; only the app-open placement then shows.
TEST_F(Ads, ALoadAskedForWithAShowTakesTheLoadingScreenDownWhenItEnds) {
  struct Case {
    const char* name;
    std::function<void()> trouble;
  };
  const Case kCases[] = {
      {"loads", [] {}},
      {"load error", [this] { SetTrouble("ads/load", Trouble::Fail); }},
      {"offline", [this] { SetOnline(false); }},
      {"no answer", [this] { SetTrouble("ads/load", Trouble::Stall); }},
  };
  for (const char* name : {"Interstitial", "Interstitial_Splash", "Rewarded", "Bonus"}) {
    for (const Case& load : kCases) {
      SCOPED_TRACE(std::string(name) + ": " + load.name);
      Begin();
      const Ref<SO_Ad> placement = Assets::Load<SO_Ad>(name);
      // The loaded ad is thrown away first, so that the request has to load. The trouble is set
      // after two more frames and so meets that new load.
      placement->DestroyAd();
      RunFrames(2);
      load.trouble();
      placement->ReflectedType().FindOperation("TryToLoadAndShowAd", 0)->Invoke(*placement);
      // Either the loading screen is up or the load is already over, as it may be when the device
      // is offline.
      EXPECT_TRUE(AdsManager::Instance->_ui.CnvAdLoading->IsEnabled() || !placement->IsAdLoading());
      RunSeconds(9);
      EXPECT_FALSE(IsCovered()) << "the loading screen stays over the game";
      SetOnline(true);
      for (const char* request : {"ads/load", "ads/show", "ads/event"}) SetTrouble(request, Trouble::None);
    }
  }
}

// Needs no ad plug-in: the card works on its own scene, and its events are read from a file.
class PlayableEndCard : public EngineTest {};

TEST_F(PlayableEndCard, TintsWhatItHasNoPictureForAndWritesNothingWithoutACaption) {
  LoadScene(R"(return object "Card" {
    PlayableAdHandler {
      _iconColor = { 1, 0, 0, 1 }, _CTAButtonString = "",
      _backgroundImage = "Background", _iconImage = "Icon", _CTAButtonImage = "Button",
      _CTAButtonText = "Caption", _endCardDescriptionText = "Description",
    },
    object "Background" { Image { picture = "portraits/F18_Title" } },
    object "Icon" { Image {} },
    object "Button" { Image {} },
    object "Caption" { Text { text = "Install" } },
    object "Description" { Text { text = "As it was" } },
  })");
  RunFrames(2);
  // This image has a picture of its own and keeps it, while the icon has none and takes the red
  // tint.
  EXPECT_TRUE(Find<Image>("Background")->Picture());
  EXPECT_EQ(Find<Image>("Icon")->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(Find<Text>("Caption")->GetText(), "Install");
  // No description was given to the card, so the text already there has to stay.
  EXPECT_EQ(Find<Text>("Description")->GetText(), "As it was");

  Find<PlayableAdHandler>("Card")->OpenEndCard();
  RunFrames(2);
  std::ifstream record(platform.GetProfile().PathOf("ads.jsonl"));
  const std::string lines{std::istreambuf_iterator<char>(record), {}};
  // The order is judged by position in the file. A missing text is found at npos, the largest
  // value, so a missing first event fails here, while a missing second one would pass and needs
  // the next line.
  EXPECT_LT(lines.find("end-card-shown"), lines.find("game-ended"));
  EXPECT_NE(lines.find("game-ended"), std::string::npos);
}

}  // namespace

}  // namespace zelmar
