#include "progress/tolvane/QuestItem.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/tolvane/ProgressBar.h"
#include "progress/tolvane/QuestWindow.h"

namespace zelmar {

void QuestItem::Describe(TypeInfo<QuestItem>& type) {
  type.Base<UIBehaviour>()
      .Field("BG", &QuestItem::BG)
      .Field("ClaimedLabel", &QuestItem::ClaimedLabel)
      .Field("DescriptionText", &QuestItem::DescriptionText)
      .Field("ProgressText", &QuestItem::ProgressText)
      .Field("ProgressBar", &QuestItem::ProgressBar)
      .Field("RewardIcon", &QuestItem::RewardIcon)
      .Field("RewardCountText", &QuestItem::RewardCountText)
      .Field("GoButton", &QuestItem::GoButton)
      .Field("ClaimButton", &QuestItem::ClaimButton)
      .Field("ClaimedColor", &QuestItem::ClaimedColor)
      .Field("_quest", &QuestItem::_quest)
      .Operation("OnClickGoButton", &QuestItem::OnClickGoButton)
      .Operation("OnClickClaimButton", &QuestItem::OnClickClaimButton)
      .Operation("GetQuest", &QuestItem::GetQuest);
}

const QuestManager::Quest* QuestItem::GetQuest() const {
  const Ref<QuestManager> manager = QuestManager::instance;
  return manager && manager->quests.HasIndex(_quest) ? &manager->quests[_quest] : nullptr;
}

void QuestItem::SetData(const UIBehaviourOptions& options) {
  UIBehaviour::SetData(options);
  _quest = options.index;
  Refresh();
}

void QuestItem::Refresh() {
  const QuestManager::Quest* quest = GetQuest();
  if (!quest) return;
  if (DescriptionText) DescriptionText->SetText(quest->description);
  if (RewardIcon && RewardCountText) {
    RewardIcon->SetPicture(quest->rewards.icon);
    RewardCountText->SetText(fmt::format("x{}", quest->rewards.count));
  }
  const int p = QuestManager::GetQuestValue(quest->index);
  const int m = quest->maxValue;
  if (ProgressText && ProgressBar) {
    ProgressText->SetText(fmt::format("{}/{}", p, m));
    ProgressBar->SetProgress(m > 0 ? p * 100 / m : 0);
  }
  GoButton->SetActive(p != m);
  ClaimButton->SetActive(p >= m);

  const bool claimed = QuestManager::IsQuestClaimed(quest->index);
  if (ProgressBar) ProgressBar->Owner().SetActive(!claimed);
  if (ClaimedLabel) ClaimedLabel->SetActive(claimed);
  if (BG) BG->SetColor(claimed ? ClaimedColor : Color{1, 1, 1, 1});
  if (claimed) {
    GoButton->SetActive(false);
    ClaimButton->SetActive(false);
  }
}

void QuestItem::OnClickGoButton() {
  if (QuestWindow::instance) QuestWindow::instance->GoQuest(this);
}

void QuestItem::OnClickClaimButton() {
  if (const Ref<QuestWindow> window = Owner().GetComponentInParents<QuestWindow>()) window->ClaimQuest(this);
}

}  // namespace zelmar
