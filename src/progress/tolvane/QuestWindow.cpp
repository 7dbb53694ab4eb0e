#include "progress/tolvane/QuestWindow.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Names.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "platform/Log.h"
#include "progress/tolvane/Main.h"
#include "progress/tolvane/QuestItem.h"

namespace zelmar {
namespace {
constexpr float kClaimSeconds = 3.3f;
}

void QuestWindow::Describe(TypeInfo<QuestWindow>& type) {
  type.Field("QuestItemTemplate", &QuestWindow::QuestItemTemplate)
      .Field("DataList", &QuestWindow::DataList)
      .Field("RewardClaimingPanel", &QuestWindow::RewardClaimingPanel)
      .Field("RewardClaimingIcon", &QuestWindow::RewardClaimingIcon)
      .Field("RewardClaimingCount", &QuestWindow::RewardClaimingCount)
      .Operation("Init", &QuestWindow::Init)
      .Operation("Refresh", &QuestWindow::Refresh)
      .Operation("ClaimQuest", &QuestWindow::ClaimQuest)
      .Operation("GoQuest", &QuestWindow::GoQuest)
      .Operation("Close", &QuestWindow::Close)
      .Operation("HideRewardClaiming", &QuestWindow::HideRewardClaiming);
}

void QuestWindow::OnCreate() {
  instance = this;
  HideRewardClaiming();
}

void QuestWindow::Refresh() {
  if (!DataList || !QuestManager::instance) return;
  DataList->Clear();
  DataListOptions options;
  for (const QuestManager::Quest& quest : QuestManager::instance->quests) {
    options.list.push_back({.index = quest.index});
  }
  if (QuestItemTemplate) options.entryTemplate = QuestItemTemplate;
  DataList->SetData(options);
}

void QuestWindow::ClaimQuest(Ref<QuestItem> item) {
  const QuestManager::Quest* quest = item ? item->GetQuest() : nullptr;
  // The claim button shows only for a finished quest, but a second tap may come before the list reloads.
  if (!quest || QuestManager::IsQuestClaimed(quest->index)) return;
  if (QuestManager::GetQuestValue(quest->index) < quest->maxValue) return;
  QuestManager::ClaimQuest(quest->index, true);
  StartRoutine(ClaimSequence(quest->rewards));
  Refresh();
}

Routine QuestWindow::ClaimSequence(QuestManager::RewardItem reward) {
  if (RewardClaimingPanel) {
    RewardClaimingPanel->SetActive(true);
    if (RewardClaimingIcon) RewardClaimingIcon->SetPicture(reward.icon);
    if (RewardClaimingCount) RewardClaimingCount->SetText(fmt::format("x{}", reward.count));
    if (const Ref<Animator> animator = RewardClaimingPanel->GetComponent<Animator>()) animator->Play("clip");
  }
  co_await Seconds(kClaimSeconds);
  HideRewardClaiming();
  LogInfo("Reward claimed. You can do your own logic here!");
}

void QuestWindow::GoQuest(Ref<QuestItem> item) {
  const QuestManager::Quest* quest = item ? item->GetQuest() : nullptr;
  if (!quest) return;
  LogInfo("{}", EnumName(quest->goal));
  LogInfo("You can add your own logic here!");
}

void QuestWindow::Close() {
  if (Main::instance) Main::instance->ShowQuestWindow(false);
}

void QuestWindow::HideRewardClaiming() {
  if (RewardClaimingPanel) RewardClaimingPanel->SetActive(false);
}

}  // namespace zelmar
