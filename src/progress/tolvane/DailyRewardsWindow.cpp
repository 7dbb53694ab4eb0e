/*
 * Works out which daily rewards can be claimed, pays them out and counts down to the next one. The
 * sign-up time and one claimed flag per day are kept in the preferences, and the cards are filled
 * again from them. ApplyValues gives each reward to the card at the same index, then sets the
 * claim button from DailyRewardItem::selectedItem. A claim stores the flag, lets the card grant
 * its items and starts the result sequence, which may close the window at its end.
 */
#include "progress/tolvane/DailyRewardsWindow.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "progress/tolvane/DailyRewardItem.h"
#include "progress/tolvane/Main.h"
#include "progress/tolvane/QuestManager.h"
#include "progress/tolvane/SignUpTime.h"
#include "progress/tolvane/SoundController.h"

namespace zelmar {
namespace {

constexpr float kResultSeconds = 3.3f;
constexpr float kCountdownSeconds = 1;

// Each day has its own key, ending in the day's number. Changing the prefix or the numbering would
// make days already claimed count as unclaimed.
std::string ClaimedKey(int day) { return PrefKeys::reward_claimed + std::to_string(day); }

}  // namespace

void DailyRewardsWindow::RewardData::Describe(TypeInfo<RewardData>& type) {
  type.Field("Name", &RewardData::Name)
      .Field("icon", &RewardData::icon)
      .Field("count", &RewardData::count)
      .Field("day", &RewardData::day);
}

// Init and zStart are registered as further names for ApplyValues, so a call by any of the three
// refreshes the cards.
void DailyRewardsWindow::Describe(TypeInfo<DailyRewardsWindow>& type) {
  type.Field("ResultPanel", &DailyRewardsWindow::ResultPanel)
      .Field("ResultIcon", &DailyRewardsWindow::ResultIcon)
      .Field("ResultCount", &DailyRewardsWindow::ResultCount)
      .Field("ClaimButton", &DailyRewardsWindow::ClaimButton)
      .Field("_rewards", &DailyRewardsWindow::_rewards)
      .Field("rewardItemComponents", &DailyRewardsWindow::rewardItemComponents)
      .Field("_isFirstDayUnlocked", &DailyRewardsWindow::_isFirstDayUnlocked)
      .Field("_dailyRewardWindowCloseCondition", &DailyRewardsWindow::_dailyRewardWindowCloseCondition)
      .Field("_isQuestOn", &DailyRewardsWindow::_isQuestOn)
      .Field("_txtTimeRemainingTillNextReward", &DailyRewardsWindow::_txtTimeRemainingTillNextReward)
      .Field("_timeToPass", &DailyRewardsWindow::_timeToPass)
      .ReadOnly("RewardsCount", &DailyRewardsWindow::RewardsCount)
      .Operation("ApplyValues", &DailyRewardsWindow::ApplyValues)
      .Operation("GetDaysSinceSignUp", &DailyRewardsWindow::GetDaysSinceSignUp)
      .Operation("IsDailyRewardReadyToCollect", &DailyRewardsWindow::IsDailyRewardReadyToCollect)
      .Operation("IsDailyRewardClaimed", &DailyRewardsWindow::IsDailyRewardClaimed)
      .Operation("ClaimDailyReward", &DailyRewardsWindow::ClaimDailyReward)
      .Operation("GetUnlockedRewardsCount", &DailyRewardsWindow::GetUnlockedRewardsCount)
      .Operation("UpdateRemainingTime", &DailyRewardsWindow::UpdateRemainingTime)
      .Operation("Init", &DailyRewardsWindow::ApplyValues)
      .Operation("zStart", &DailyRewardsWindow::ApplyValues)
      .Operation("RefreshClaimButton", &DailyRewardsWindow::RefreshClaimButton)
      .Operation("OnClickClaimButton", &DailyRewardsWindow::OnClickClaimButton)
      .Operation("ShowResult", &DailyRewardsWindow::ShowResult)
      .Operation("HideResult", &DailyRewardsWindow::HideResult)
      .Operation("Close", &DailyRewardsWindow::Close)
      .Operation("OnClickCloseButton", &DailyRewardsWindow::OnClickCloseButton);
}

int DailyRewardsWindow::GetDaysSinceSignUp() {
  // Integer division drops the part day: 47 hours after sign-up gives 1, and 48 hours gives 2.
  return static_cast<int>((SignUpTime::Now() - SignUpTime::Read()) / kTicksPerDay);
}

bool DailyRewardsWindow::IsDailyRewardClaimed(int day) { return Prefs::Store().GetInt(ClaimedKey(day)) == 1; }

// Stores the flag and reports to the quest, but grants no items; those come from the card's
// Collect. The flag is stored whether or not quests are on.
void DailyRewardsWindow::ClaimDailyReward(int day) {
  Prefs::Store().SetInt(ClaimedKey(day), 1);
  if (_isQuestOn && QuestManager::instance) {
    QuestManager::instance->OnAchieveQuestGoal(QuestManager::QuestGoals::COLLECT_DAILY_REWARDS);
  }
}

int DailyRewardsWindow::GetUnlockedRewardsCount() const {
  const int days = GetDaysSinceSignUp();
  int count = 0;
  // Each test adds 0 or 1. With five rewards, three days since sign-up and day 1 claimed, days 2
  // and 3 count and the result is 2.
  for (int d = 1; d <= RewardsCount(); ++d) count += d <= days && !IsDailyRewardClaimed(d);
  return count;
}

void DailyRewardsWindow::OnCreate() {
  HideResult();
  if (_isFirstDayUnlocked && !IsDailyRewardClaimed(1)) {
    GetDaysSinceSignUp();
    // Puts the sign-up exactly one day back, so that GetDaysSinceSignUp gives 1 and day 1 counts
    // as reached at once. This repeats at each creation until day 1 has been claimed.
    SignUpTime::Write(SignUpTime::Now() - kTicksPerDay);
    ApplyValues();
  }
}

void DailyRewardsWindow::OnEnable() {
  ApplyValues();
  UpdateRemainingTime();
}

void DailyRewardsWindow::ApplyValues() {
  // Stops at the shorter list, so seven rewards and five cards fill five cards.
  for (int i = 0; i < _rewards.Count() && i < rewardItemComponents.Count(); ++i) {
    rewardItemComponents[i]->SetData(_rewards[i]);
  }
  // Has to follow the loop, since SetData may move selectedItem to another card.
  RefreshClaimButton();
}

void DailyRewardsWindow::RefreshClaimButton() {
  if (!ClaimButton) return;
  const Ref<DailyRewardItem> selected = DailyRewardItem::selectedItem;
  // With no card selected there is no day to ask about, so the button goes off.
  if (!selected) {
    ClaimButton->interactable = false;
    return;
  }
  const bool claimed = IsDailyRewardClaimed(selected->GetDay());
  const bool ready = IsDailyRewardReadyToCollect(selected->GetDay());
  ClaimButton->interactable = ready && !claimed;
  ExtensionMethods::DebugLog(
      *this, fmt::format("DailyRewardsWindow. isClaimed:  {} | isReadyToCollect:  {}", claimed, ready),
      Colors::Grey);
}

void DailyRewardsWindow::OnClickClaimButton() {
  const Ref<DailyRewardItem> selected = DailyRewardItem::selectedItem;
  // Tested here as well as in RefreshClaimButton, because a tap on a card calls this method
  // without going through the button's state.
  if (!selected || IsDailyRewardClaimed(selected->GetDay()) ||
      !IsDailyRewardReadyToCollect(selected->GetDay()))
    return;
  // Both the button and a tap on the card come here, and the claim flag keeps either from paying twice.
  ClaimDailyReward(selected->GetDay());
  // Runs after the flag is stored, so anything the card's items or event set off already finds the
  // day claimed.
  selected->Collect();
  // Days count from 1 and the list from 0, so day 3 shows _rewards[2]. This needs _rewards to be
  // in day order without gaps.
  ShowResult(selected->GetDay() - 1);
  // Refreshes the other cards as well, and selectedItem may pass to one that is still ready.
  ApplyValues();
}

void DailyRewardsWindow::ShowResult(int resultIndex) {
  // The sequence waits in a routine of its own, so the claim goes on to refresh the cards while
  // the result is up.
  StartRoutine(ShowResultSequence(resultIndex));
  if (SoundController::instance) SoundController::instance->PlaySoundEffect("collection", 1, false);
}

Routine DailyRewardsWindow::ShowResultSequence(int resultIndex) {
  if (ResultPanel) {
    ResultPanel->SetActive(true);
    // An index outside the list leaves the icon and count as they were, though the panel still
    // opens.
    if (_rewards.HasIndex(resultIndex)) {
      if (ResultIcon) ResultIcon->SetPicture(_rewards[resultIndex].icon);
      if (ResultCount) ResultCount->SetText(fmt::format("x{}", _rewards[resultIndex].count));
    }
    if (const Ref<Animator> animator = ResultPanel->GetComponent<Animator>()) animator->Play("clip");
  }
  // The close condition is read after this wait, so a reward claimed in the meantime is already
  // counted.
  co_await Seconds(kResultSeconds);
  HideResult();
  using Close = EnmDailyRewardWindowCloseConditions;
  // Days not yet reached do not keep the window open. With three unlocked rewards and the setting
  // for all of them, the count goes 2, 1, 0 and the window closes after the third claim.
  if (_dailyRewardWindowCloseCondition == Close::CloseAfterSingleRewardIsCollected ||
      (_dailyRewardWindowCloseCondition == Close::CloseAfterAllRewardsAreCollected &&
       GetUnlockedRewardsCount() == 0)) {
    // Needs this->, because the alias above hides the method's name inside this function.
    this->Close();
  }
}

void DailyRewardsWindow::HideResult() {
  if (ResultPanel) ResultPanel->SetActive(false);
}

void DailyRewardsWindow::Close() {
  // The window does not hide itself but leaves that to Main; without one, nothing happens.
  if (Main::instance) Main::instance->ShowDailyRewardsWindow(false);
}

// Returns the time left until the next whole day since sign-up, not the time gone by, and keeps it
// in _timeToPass as well.
Ticks DailyRewardsWindow::GetTimeSinceSignUp() {
  const Ticks now = SignUpTime::Now();
  const PreferenceStore::Value* stored = Prefs::Store().Find(PrefKeys::sign_up_time);
  // Gives null when the stored value is not a string. The raw entry serves only the log; the
  // calculation uses SignUpTime::Read.
  const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
  const auto trace = [&](int step, std::string_view what, std::string_view value) {
    ExtensionMethods::DebugLog(*this,
                               fmt::format("DailyRewardsWindow. {} currentTime: {} | {}: {}", step,
                                           SignUpTime::Format(now), what, value),
                               Colors::Grey);
  };
  trace(0, "signTimeString", text ? *text : "");
  const bool absent = !stored || (text && text->empty());
  const std::optional<Ticks> parsed = text ? SignUpTime::Parse(*text) : std::nullopt;
  const Ticks signUp = SignUpTime::Read();
  // The step number tells how the entry was found: 1 for missing or empty, 2 for present but not
  // parsed, 3 for parsed.
  trace(absent ? 1 : parsed ? 3 : 2, "signupTime", SignUpTime::Format(signUp));
  const Ticks since = now - signUp;
  // Till the next whole day; a clock set back before the sign-up counts down to the sign-up itself.
  const Ticks intoDay = ((since % kTicksPerDay) + kTicksPerDay) % kTicksPerDay;
  // Thirty hours after sign-up, intoDay is 6 hours and 18 are left. With the clock two hours
  // before the sign-up, 2 hours are left. That second case is capped one tick short of a day, so
  // its hours stay at 23 or below.
  _timeToPass = since < 0 ? std::min(-since, kTicksPerDay - 1) : kTicksPerDay - intoDay;
  return _timeToPass;
}

void DailyRewardsWindow::UpdateRemainingTime() {
  if (_txtTimeRemainingTillNextReward) {
    const Ticks left = GetTimeSinceSignUp();
    const auto hours = left / kTicksPerHour;
    // The operators run from left to right: first the rest of the hour, then the whole minutes in
    // it. With 18 hours, 5 minutes and 9 seconds left, the text ends in 18:05:09.
    const auto minutes = left % kTicksPerHour / kTicksPerMinute;
    const auto seconds = left % kTicksPerMinute / kTicksPerSecond;
    _txtTimeRemainingTillNextReward->SetText(
        fmt::format("Return in {:02}:{:02}:{:02}", hours, minutes, seconds));
  }
  // Each run schedules the next. It stands outside the test, so the countdown keeps running even
  // while there is no text to fill.
  Delay::Method_Realtime_Hosted({this, &DailyRewardsWindow::UpdateRemainingTime}, kCountdownSeconds, this);
}

}  // namespace zelmar
