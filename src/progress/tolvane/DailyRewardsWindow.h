#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "platform/Calendar.h"

namespace zelmar {

class Animator;
class Button;
class DailyRewardItem;
class Image;
class Text;
class Texture;

/// A row of day cards. Day d's reward can be claimed once, d whole days after the stored sign-up moment.
class DailyRewardsWindow : public Component {
 public:
  struct RewardData {
    static void Describe(TypeInfo<RewardData>& type);

    std::string Name;
    Ref<Texture> icon;
    int count = 0;
    /// From 1.
    int day = 1;
  };

  enum class EnmDailyRewardWindowCloseConditions {
    CloseAfterSingleRewardIsCollected,
    CloseAfterAllRewardsAreCollected,
    DoNotClose
  };

  static void Describe(TypeInfo<DailyRewardsWindow>& type);

  /// Whole days, cut towards zero; negative when the clock has been set back.
  static int GetDaysSinceSignUp();
  static bool IsDailyRewardReadyToCollect(int day) { return GetDaysSinceSignUp() >= day; }
  static bool IsDailyRewardClaimed(int day);
  void ClaimDailyReward(int day);
  int GetUnlockedRewardsCount() const;
  int RewardsCount() const { return _rewards.Count(); }

  void ApplyValues();
  void RefreshClaimButton();
  /// Claims the selected card's day, once: its items are collected here, whichever way it was claimed.
  void OnClickClaimButton();
  void ShowResult(int resultIndex);
  void HideResult();
  void Close();
  void OnClickCloseButton() { Close(); }
  void UpdateRemainingTime();

  Ref<SceneObject> ResultPanel;
  Ref<Image> ResultIcon;
  Ref<Text> ResultCount;
  Ref<Button> ClaimButton;
  List<RewardData> _rewards;
  List<Ref<DailyRewardItem>> rewardItemComponents;
  bool _isFirstDayUnlocked = true;
  EnmDailyRewardWindowCloseConditions _dailyRewardWindowCloseCondition =
      EnmDailyRewardWindowCloseConditions::CloseAfterAllRewardsAreCollected;
  bool _isQuestOn = false;
  Ref<Text> _txtTimeRemainingTillNextReward;

 private:
  void OnCreate() override;
  void OnEnable() override;
  /// A result left showing would cover the cards when the window opens again.
  void OnDisable() override { HideResult(); }
  Routine ShowResultSequence(int resultIndex);
  /// Till the next day's reward, less than a day.
  Ticks GetTimeSinceSignUp();

  Ticks _timeToPass = 0;
};

}  // namespace zelmar
