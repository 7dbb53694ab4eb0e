/*
 * When a level list is enabled, works out how far along it the player's last level lies and starts
 * a delayed slide to that point. The level comes from the hangar catalogue, or from the field
 * itself when testing. A native ad in the list shifts the sum. The running tween is kept so that a
 * click, a drag or disabling the list can stop it.
 */
#include "progress/hangar/modes/LevelListScroller.h"

#include "engine/animation/Tweens.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "services/config/DB_Firebase.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "services/games/CloudPayload.h"

namespace zelmar {
namespace {
constexpr float kDelaySeconds = 2.5f;
constexpr float kSlideSeconds = 4;
/// The share of the list that a native ad takes up.
constexpr float kNativeAdShare = 0.08f;
}  // namespace

void LevelListScroller::Describe(TypeInfo<LevelListScroller>& info) {
  info.Field("type", &LevelListScroller::type)
      .Field("scrollView", &LevelListScroller::scrollView)
      .Field("testing", &LevelListScroller::testing)
      .Field("lastLevelPlayed", &LevelListScroller::lastLevelPlayed)
      .Field("finalValForScrollRect", &LevelListScroller::finalValForScrollRect)
      .Field("HorizontalNormalizedPos", &LevelListScroller::HorizontalNormalizedPos)
      .Operation("OnPointerClick", &LevelListScroller::OnPointerClick)
      .Operation("OnBeginDrag", &LevelListScroller::OnBeginDrag);
}

// Also the common way to stop the slide: dragging and disabling the list both end up here.
void LevelListScroller::OnPointerClick() {
  if (animaitonTween) animaitonTween->Kill();
}

void LevelListScroller::OnEnable() {
  if (!testing) {
    const HangarCatalogue& catalogue = HangarCatalogue::Current->value();
    lastLevelPlayed = static_cast<float>(type == zModes::Campaign ? catalogue.GetLevelPlayed()
                                                                  : catalogue.GetSeaLevelPlayed());
  }
  const auto& remote = DB_Firebase::Instance()->Data;
  const bool hasNativeAd =
      (remote.showCampaignLevelNative || remote.showSeaOffensiveLevelNative) && Is::CanShowAds();
  // One level less is counted when an ad is in the list or the remote config has no instance.
  if (!SO_FirebaseRemoteConfig::Instance() || hasNativeAd) lastLevelPlayed -= 1;
  // A list without entries is not divided by.
  const auto entries = static_cast<float>(std::max(scrollView->content->Owner().ChildCount(), 1));
  // Level 5 of 10 entries gives 0.5. With an ad it is (5 - 1) / 10 = 0.4, and the ad's share then
  // makes the target 0.48.
  finalValForScrollRect = lastLevelPlayed / entries;

  const float target = hasNativeAd ? finalValForScrollRect + kNativeAdShare : finalValForScrollRect;
  // The clamp keeps the target within the scroll range: level 0 of 10 with an ad comes to -0.1 +
  // 0.08 = -0.02 and becomes 0.
  animaitonTween =
      TweenProperty(scrollView, "horizontalPosition", Clamp01(target), kSlideSeconds).Delayed(kDelaySeconds);
}

void LevelListScroller::OnFrame() {
  HorizontalNormalizedPos = scrollView->HorizontalPosition();
  // Polled each frame so that the slide gives way as soon as the player drags the list.
  if (scrollView->IsDragging()) OnPointerClick();
}

}  // namespace zelmar
