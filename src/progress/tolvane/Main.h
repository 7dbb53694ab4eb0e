#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class DailyRewardsWindow;
class QuestWindow;
class SpinWheelController;

/// Switches the reward windows: daily rewards, quests and the small spin wheel.
class Main : public Component {
 public:
  static void Describe(TypeInfo<Main>& type);

  /// Opens only while the day that has come is one of the rewards and is not yet claimed.
  void ShowDailyRewardsWindow(bool on);
  void ShowQuestWindow(bool on);
  void ShowSpinWheelWindow(bool on);
  void ShowMainMenu(bool on);

  void OnClickDailyRewardsButton();
  void OnClickQuestButton();
  void OnClickSpinwheelButton();
  void OnClickCollectDailyRewards() { ShowDailyRewardsWindow(true); }
  // For trying the windows out; nothing in the game binds them.
  void OnClickNextButton();
  void OnClickFinishMission();
  void OnClickKillEnemy();
  void OnClickUpgradeHero();
  void OnClickResetQuest();
  void OnClickResetDailyRewardsButton();

  static inline Ref<Main> instance;

  /// What the windows return to when they close. Not the hangar's own panel, which this hides at start.
  Ref<SceneObject> MainMenu;
  Ref<zelmar::DailyRewardsWindow> DailyRewardsWindow;
  bool _isShowDailyRewardsForFirstTimeUser = false;
  Ref<zelmar::QuestWindow> QuestWindow;
  Ref<SpinWheelController> SpinWheelWindow;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
};

}  // namespace zelmar
