/*
 * Shows the loading screen, moves its bar and offers interstitials along the way. Timed progress
 * goes from `RunDummyLoading` through `StartDummyLoading` to `RunDummyTimer`, which steps
 * `_curDummyLoadingProgress` each frame and finishes in `EndDummyLoading`. Both timed and real
 * progress are drawn by `UpdateLoadingUi` as 0 to 1. `_progressPercentage` remembers where the bar
 * stood, so a later run can go on from there.
 */
#include "engine/animation/AnimationSequence.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Delay.h"
#include "framework/run/Is.h"
#include "framework/scenes/SceneLoader.h"
#include "platform/Log.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/SO_SceneLoaderAd.h"

namespace zelmar {
namespace {

constexpr float kPercent = 100;
constexpr float kDefaultDummySeconds = 1;

/// The window is one frame of game time wide, so a bar that jumps, or a paused game, can miss it.
bool IsPassing(float point, float progress) { return progress >= point && progress < point + Time::Delta(); }

}  // namespace

void SceneLoader::ToggleLoadingUi(bool on) {
  Trace(fmt::format("ToggleLoadingUi isOn: {}", on));
  _ui.LoadingCanvas->SetEnabled(on);
  // Cleared on every toggle, so each showing of the screen can ask for one load and one show
  // again.
  _interstitialAdLoadCalled = _interstitialAdShowCalled = false;
  LogInfo("The loading animation is {}", _ui.LoadingSequence->IsPlaying() ? "playing" : "not playing");
  on ? _ui.LoadingSequence->Play() : _ui.LoadingSequence->Pause();
  for (const Ref<SO_SceneLoaderAd>& ad : _ads) ad->OnLoadingScreenToggled(on);
}

void SceneLoader::UpdateLoadingUi(float progress) {
  OfferInterstitial(progress);
  if (_ui.ImgLoadingProgressFill) _ui.ImgLoadingProgressFill->SetFillAmount(progress);
  if (_ui.TxtLoadingProgressFill) _ui.TxtLoadingProgressFill->SetText(ToText(progress * kPercent));
}

void SceneLoader::OfferInterstitial(float progress) {
  if (GetActiveSceneIndex() == 0 || !IsReady(SO_AdsManager::Instance())) return;
  if (Is::TutorialNotPlayedAndSelectJetForTutorial()) return;

  if (_loadInterstitialAd && !_interstitialAdLoadCalled && IsPassing(_interstitialAdLoadPoint, progress)) {
    Trace("----------Interstitial_LvlSelectLoadingEnd Load");
    _interstitialAdLoadCalled = true;
    _sceneLoadingSoInterstitialAd->TryToLoadAd();
  }
  // With a frame of 0.02 seconds, a point of 0.9 matches progress from 0.9 up to, but not
  // including, 0.92.
  if (_showInterstitialAd && !_interstitialAdShowCalled && IsPassing(_interstitialAdShowPoint, progress)) {
    Trace("----------Interstitial_LvlSelectLoadingEnd Show");
    _interstitialAdShowCalled = true;
    _sceneLoadingSoInterstitialAd->TryToShowAd();
  }
}

Routine SceneLoader::RunDummyLoading(SceneLoadOptions options) {
  // Starts from zero if the last run got as far as this target: 10 seconds of 10 resets, 4 of 10
  // goes on.
  StartDummyLoading(options.targetProgress, _curDummyLoadingProgress >= options.targetProgress);
  const int thisLoad = m_LoadCount;
  co_await _handleDummyLoadingDuration;
  co_await NextFrame();

  // A newer load raises `m_LoadCount` and needs the screen, so it stays up.
  if (options.hideLoadingUiAtCompletion && thisLoad == m_LoadCount)
    Delay::Method_Realtime_Tocsa({this, &SceneLoader::HideLoadingUi}, options.loadingUiHideDelay);
}

void SceneLoader::StartDummyLoading(float targetProgress, bool isResetProgress) {
  _isDummyLoading = true;
  if (isResetProgress) ResetProgress();
  // Two timers would both step the same elapsed time.
  _handleDummyLoadingDuration.Stop();
  _handleDummyLoadingDuration =
      Start(RunDummyTimer(targetProgress > 0 ? targetProgress : kDefaultDummySeconds));
}

Routine SceneLoader::RunDummyTimer(float seconds) {
  float& elapsed = _curDummyLoadingProgress;
  // At 40 percent with a target of 10 seconds, the clock starts at 4.
  elapsed = _progressPercentage / kPercent * seconds;
  _dummyLoadingEvents.OnStart.Invoke();
  while (elapsed < seconds) {
    UpdateLoadingUi(elapsed / seconds);
    _progressPercentage = elapsed / seconds * kPercent;
    elapsed += _isRealtimeLoading ? Time::RealDelta() : Time::Delta();
    co_await NextFrame();
  }
  elapsed = seconds;
  EndDummyLoading();
}

void SceneLoader::EndDummyLoading() {
  _isDummyLoading = false;
  _dummyLoadingEvents.OnEnd.Invoke();
  // The timer's loop draws only values below 1, so the full bar is drawn here.
  UpdateLoadingUi(1);
  _handleDummyLoadingDuration.Stop();
  SceneLoadState = EnmSceneLoadStates::Ended;
}

}  // namespace zelmar
