#include "missions/controls/ControlsHandler.h"
#include "platform/services/AdService.h"
#include "progress/audio/SoundManager.h"
#include "services/ads/SO_AdsManager.h"
#include "support/JetTest.h"

namespace zelmar {
namespace {

using RewardNotice = JetTest;

// A mission scene may come without the sound manager, as one holding the older manager does.
TEST_F(RewardNotice, ARefillEarnedInASceneWithoutSoundsStillSaysSo) {
  platform.GetProfile().Save("ad-consent.json", Json::Object{{"allowed", true}});
  Restart();
  TakeOff({}, R"(object "App" { MainThreadRunner }, instance "app/AdsManager")");
  SO_AdsManager::Instance()->Initialize();
  RunSeconds(2);
  ASSERT_FALSE(SoundManager::instance);

  ControlsHandler::Instance->WatchRewardedAdForMoreAmmo();
  RunSeconds(5);
  AdSurface& screen = *platform.GetServices().Ads().Surface();
  ASSERT_TRUE(screen.CurrentPage().has_value());
  screen.ClosePage();
  RunFrames(5);
  EXPECT_TRUE(FindObject("Reward Notice")->IsActive());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zelmar
