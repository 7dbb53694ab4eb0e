#include "progress/tolvane/Main.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "progress/audio/SoundManager.h"
#include "progress/tolvane/DailyRewardsWindow.h"
#include "progress/tolvane/QuestManager.h"
#include "progress/tolvane/QuestWindow.h"
#include "progress/tolvane/SignUpTime.h"
#include "progress/tolvane/SpinWheelController.h"

namespace zelmar {
namespace {

void Report(QuestManager::QuestGoals goal) {
  if (QuestManager::instance) QuestManager::instance->OnAchieveQuestGoal(goal);
}

}  // namespace

void Main::Describe(TypeInfo<Main>& type) {
  type.Field("MainMenu", &Main::MainMenu)
      .Field("DailyRewardsWindow", &Main::DailyRewardsWindow)
      .Field("_isShowDailyRewardsForFirstTimeUser", &Main::_isShowDailyRewardsForFirstTimeUser)
      .Field("QuestWindow", &Main::QuestWindow)
      .Field("SpinWheelWindow", &Main::SpinWheelWindow)
      .Operation("ShowDailyRewardsWindow", &Main::ShowDailyRewardsWindow)
      .Operation("ShowQuestWindow", &Main::ShowQuestWindow)
      .Operation("ShowSpinWheelWindow", &Main::ShowSpinWheelWindow)
      .Operation("ShowMainMenu", &Main::ShowMainMenu)
      .Operation("OnClickDailyRewardsButton", &Main::OnClickDailyRewardsButton)
      .Operation("OnClickQuestButton", &Main::OnClickQuestButton)
      .Operation("OnClickSpinwheelButton", &Main::OnClickSpinwheelButton)
      .Operation("OnClickCollectDailyRewards", &Main::OnClickCollectDailyRewards)
      .Operation("OnClickNextButton", &Main::OnClickNextButton)
      .Operation("OnClickFinishMission", &Main::OnClickFinishMission)
      .Operation("OnClickKillEnemy", &Main::OnClickKillEnemy)
      .Operation("OnClickUpgradeHero", &Main::OnClickUpgradeHero)
      .Operation("OnClickResetQuest", &Main::OnClickResetQuest)
      .Operation("OnClickResetDailyRewardsButton", &Main::OnClickResetDailyRewardsButton);
}

void Main::OnStart() {
  ShowDailyRewardsWindow(true);
  ShowQuestWindow(false);
  ShowSpinWheelWindow(false);
  ShowMainMenu(false);
}

void Main::ShowDailyRewardsWindow(bool on) {
  if (!DailyRewardsWindow) return;
  // Only the opening waits for the tutorial: a window that a button has opened must still close.
  if (on && !_isShowDailyRewardsForFirstTimeUser && Is::TutorialNotPlayedAndSelectJetForTutorial()) return;
  const int t = zelmar::DailyRewardsWindow::GetDaysSinceSignUp();
  const bool claimed = zelmar::DailyRewardsWindow::IsDailyRewardClaimed(t);
  ExtensionMethods::DebugLog(
      *this,
      fmt::format("ShowDailyRewardsWindow() - Day ID: {}  |  isDailyRewardReadyToCollect:  {}  |  "
                  "isDailyRewardClaimed:  {}",
                  t, zelmar::DailyRewardsWindow::IsDailyRewardReadyToCollect(t), claimed),
      Colors::Grey);
  if (!claimed && t < DailyRewardsWindow->RewardsCount()) {
    DailyRewardsWindow->Owner().SetActive(on);
    if (on) {
      DailyRewardsWindow->ApplyValues();
    } else {
      ShowMainMenu(true);
    }
    return;
  }
  DailyRewardsWindow->Owner().SetActive(false);
}

void Main::ShowQuestWindow(bool on) {
  if (!QuestWindow) return;
  QuestWindow->Owner().SetActive(on);
  if (on) {
    QuestWindow->Refresh();
  } else {
    ShowMainMenu(true);
  }
}

void Main::ShowSpinWheelWindow(bool on) {
  if (!SpinWheelWindow) return;
  SpinWheelWindow->Owner().SetActive(on);
  if (on) {
    SpinWheelWindow->ApplyValues();
  } else {
    ShowMainMenu(true);
  }
}

void Main::ShowMainMenu(bool on) {
  if (MainMenu) MainMenu->SetActive(on);
}

// The calendar opens from its button even once today's reward is claimed, to show what is to come.
void Main::OnClickDailyRewardsButton() {
  if (DailyRewardsWindow) {
    DailyRewardsWindow->Owner().SetActive(true);
    DailyRewardsWindow->ApplyValues();
  }
  if (QuestWindow) QuestWindow->Owner().SetActive(false);
  if (SpinWheelWindow) SpinWheelWindow->Owner().SetActive(false);
  ShowMainMenu(false);
}

void Main::OnClickQuestButton() {
  ShowQuestWindow(true);
  if (DailyRewardsWindow) DailyRewardsWindow->Owner().SetActive(false);
  if (SpinWheelWindow) SpinWheelWindow->Owner().SetActive(false);
  ShowMainMenu(false);
}

void Main::OnClickSpinwheelButton() {
  ShowSpinWheelWindow(true);
  if (QuestWindow) QuestWindow->Owner().SetActive(false);
  if (DailyRewardsWindow) DailyRewardsWindow->Owner().SetActive(false);
  ShowMainMenu(false);
}

void Main::OnClickNextButton() {
  const int t = zelmar::DailyRewardsWindow::GetDaysSinceSignUp();
  SignUpTime::Write(SignUpTime::Now() - (24 * static_cast<Ticks>(t) + 24) * kTicksPerHour);
  if (DailyRewardsWindow) DailyRewardsWindow->ApplyValues();
}

void Main::OnClickFinishMission() { Report(QuestManager::QuestGoals::COMPLETE_MISSION); }
void Main::OnClickKillEnemy() { Report(QuestManager::QuestGoals::DESTROY_ENEMY); }
void Main::OnClickUpgradeHero() { Report(QuestManager::QuestGoals::UPGRADE_HERO); }

void Main::OnClickResetQuest() {
  if (QuestManager::instance) QuestManager::instance->ResetAllDailyQuests();
}

// Forgets the sign-up and every claim, as on a first start.
void Main::OnClickResetDailyRewardsButton() {
  Prefs::Store().Delete(PrefKeys::sign_up_time);
  if (DailyRewardsWindow) {
    for (int day = 1; day <= DailyRewardsWindow->RewardsCount(); ++day) {
      Prefs::Store().Delete(PrefKeys::reward_claimed + std::to_string(day));
    }
    DailyRewardsWindow->ApplyValues();
  }
}

}  // namespace zelmar
