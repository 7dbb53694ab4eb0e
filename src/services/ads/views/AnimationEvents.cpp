/*
 * Turns animation cues into load and show events for an ad, provided the scene's flags and the
 * current remote values permit. Loading and showing are checked separately, so remote values that
 * change in between can allow one and refuse the other. Unassigned events are skipped.
 */
#include "services/ads/views/AnimationEvents.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Delay.h"
#include "framework/events/SO_Event.h"
#include "framework/run/Temp.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {
constexpr float kDeactivateSeconds = 1;
}

void AnimationEvents::Describe(TypeInfo<AnimationEvents>& type) {
  type.Field("isTutorialScene", &AnimationEvents::isTutorialScene)
      .Field("hasRequested", &AnimationEvents::hasRequested)
      .Field("_isResetMissionAnimation", &AnimationEvents::_isResetMissionAnimation)
      .Field("_soEventAdLoad", &AnimationEvents::_soEventAdLoad)
      .Field("_soEventAdShow", &AnimationEvents::_soEventAdShow)
      .Operation("LoadAd", &AnimationEvents::LoadAd)
      .Operation("ShowAd", &AnimationEvents::ShowAd)
      .Operation("DeactivateUI", &AnimationEvents::DeactivateUI)
      .Operation("RequestlargeBanner", &AnimationEvents::RequestlargeBanner)
      .Operation("ShowlargeBanner", &AnimationEvents::ShowlargeBanner)
      .ReadOnly("_fbData", &AnimationEvents::_fbData);
}

void AnimationEvents::LoadAd() {
  if (isTutorialScene && Temp::IsTutorialSkippedViaAd) return;
  // The exchange runs before the reset flag is looked at, so every call that gets here marks the
  // request as made. A first request counts even if the remote values below refuse it, while one
  // stopped by the skipped tutorial above does not.
  if (std::exchange(hasRequested, true) && !_isResetMissionAnimation) return;
  const auto& remote = DB_Firebase::Instance()->Data;
  if (isTutorialScene && !remote.showAdsInTutorialMode) return;
  if (_isResetMissionAnimation && !remote.IsLvlResetAdOn) return;
  if (_soEventAdLoad) _soEventAdLoad->TriggerEvent();
}

void AnimationEvents::ShowAd() {
  if (isTutorialScene && Temp::IsTutorialSkippedViaAd) return;
  const auto& remote = DB_Firebase::Instance()->Data;
  // For a mission reset only `IsLvlResetAdOn` counts; otherwise a tutorial scene needs
  // `showAdsInTutorialMode`, and other scenes pass.
  const bool allowed =
      _isResetMissionAnimation ? remote.IsLvlResetAdOn : !isTutorialScene || remote.showAdsInTutorialMode;
  if (allowed && _soEventAdShow) _soEventAdShow->TriggerEvent();
}

void AnimationEvents::DeactivateUI() {
  Delay::Method_Realtime_Tocsa({this, [this] { Owner().SetActive(false); }}, kDeactivateSeconds);
}

}  // namespace zelmar
