
/*
 * Pays out a mission's reward, offers the rating panel and drives the experience bars. Payments go
 * through one capped addition to the stored preferences. For a gain, both bars first span the old
 * rank, then two delayed tweens fill them side by side, and the newer bar may go on into further
 * ranks.
 */
#include <algorithm>
#include <limits>

#include "engine/animation/Tweens.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "missions/managers/CombatMode.h"
#include "missions/managers/RankDisplay.h"
#include "progress/ranks/RankBands.h"
#include "services/config/DB_Firebase.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

constexpr float kBarDelaySeconds = 2;
constexpr float kPreviousXpSeconds = 2;
constexpr float kNewXpSeconds = 3;

Tween& Fill(Slider& bar, int xp, float seconds) {
  return TweenProperty(bar, "value", Value(static_cast<double>(xp)), seconds);
}

}  // namespace

// The sum is taken in 64 bits and capped, so a huge balance stops at the largest int instead of
// wrapping: 2,147,483,000 plus 1,000 is stored as 2,147,483,647.
void CombatMode::AddToStored(const char* key, int amount) {
  const std::int64_t sum = std::int64_t{Prefs::Store().GetInt(key)} + amount;
  Prefs::SetInt(key, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void CombatMode::PayOut(int xp, int cash) {
  AddToStored(PrefKeys::XP, xp);
  AddToStored(PrefKeys::cash, cash);
  AddToStored(PrefKeys::TotalEarnedCash, cash);
}

void CombatMode::SaveToCloud() {
  if (const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance()) games->SaveAndLoad(true);
}

void CombatMode::MaybeAskForRating() {
  if (!DB_Firebase::Instance()->Data.showReviewPanel || Prefs::Store().GetInt(PrefKeys::Reviewed) != 0)
    return;
  if (Random().Range(0, 3) == 2) rateUs->SetActive(true);
}

void CombatMode::OnClickRateUs() {
  StaticMethods::OpenStorePage();
  // Set by the click itself, whether or not a rating follows; from then on `MaybeAskForRating`
  // shows nothing.
  Prefs::SetInt(PrefKeys::Reviewed, 1);
}

// Negative experience leaves both rank numbers as they were, though images and bars are still
// updated. At `kBadgeCount` the two numbers are equal.
void CombatMode::GetPlayerLevel(int xp) {
  if (xp >= 0) {
    currentRank = RankOf(xp, kBadgeCount);
    nextRank = std::min(currentRank + 1, kBadgeCount);
  }
  ShowRankImages(xp, RankImages, NextRankImages, RankMainImages);
  UpdateSliderValues(xp);
}

void CombatMode::UpdateSliderValues(int xp) {
  SpanRank(*previousXpSlider, xp);
  SpanRank(*newXpSlider, xp);
}

void CombatMode::AnimateXpGain(int previousXp, int newXp, int mostPromotions, Callback<> onFilled,
                               bool emptyAtOnce) {
  GetPlayerLevel(previousXp);
  FillToPreviousXp(*previousXpSlider, previousXp, emptyAtOnce);
  FillToNewXp(newXp, mostPromotions, std::move(onFilled)).Delayed(kBarDelaySeconds);
}

void CombatMode::FillToPreviousXp(Slider& bar, int previousXp, bool emptyAtOnce) {
  if (previousXp == 0 && emptyAtOnce) return bar.SetValue(0);
  Fill(bar, previousXp, kPreviousXpSeconds).Delayed(kBarDelaySeconds);
}

Tween& CombatMode::FillToNewXp(int newXp, int mostPromotions, Callback<> onFilled) {
  const auto goOn = [this, newXp, mostPromotions, onFilled] {
    // A full bar moves the span straight to the rank of `newXp` and fills again with one promotion
    // fewer, so after a start with 1 a second full bar ends the run. The further fill gets an
    // empty callback, which keeps `onFilled` to the first stop.
    if (mostPromotions > 0 && newXpSlider->GetValue() >= newXpSlider->MaxValue()) {
      GetPlayerLevel(newXp);
      FillToNewXp(newXp, mostPromotions - 1, {});
    }
    onFilled();
  };
  return Fill(*newXpSlider, newXp, kNewXpSeconds).OnComplete({this, goOn});
}

}  // namespace zelmar
