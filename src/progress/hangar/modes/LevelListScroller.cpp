#include "progress/hangar/modes/LevelListScroller.h"

#include "engine/animation/Tweens.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "services/config/DB_Firebase.h"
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
      .Operation("OnPointerClick", &LevelListScroller::OnPointerClick);
}

void LevelListScroller::OnPointerClick() {
  if (animaitonTween) animaitonTween->Kill();
}

void LevelListScroller::OnEnable() {
  const HangarCatalogue& catalogue = HangarCatalogue::Current->value();
  const auto& remote = DB_Firebase::Instance()->Data;
  const bool hasNativeAd =
      (remote.showCampaignLevelNative || remote.showSeaOffensiveLevelNative) && Is::CanShowAds();
  const int played = type == zModes::Campaign ? catalogue.GetLevelPlayed() : catalogue.GetSeaLevelPlayed();
  const auto entries = static_cast<float>(std::max(scrollView->content->Owner().ChildCount(), 1));

  const float target = hasNativeAd ? (played - 1) / entries + kNativeAdShare : played / entries;
  animaitonTween =
      TweenProperty(scrollView, "horizontalPosition", Clamp01(target), kSlideSeconds).Delayed(kDelaySeconds);
}

void LevelListScroller::OnFrame() {
  if (scrollView->IsDragging()) OnPointerClick();
}

}  // namespace zelmar
