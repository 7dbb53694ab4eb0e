#pragma once

#include "engine/scene/Component.h"
#include "progress/tolvane/QuestManager.h"

namespace zelmar {

class DataList;
class Image;
class ProgressBar;
class QuestItem;
class Text;

/// The list of quests, and the panel that shows a claimed quest's reward.
class QuestWindow : public Component {
 public:
  static void Describe(TypeInfo<QuestWindow>& type);

  void Init() { Refresh(); }
  void Refresh();
  /// Once for each quest: a claimed quest has no claim button.
  void ClaimQuest(Ref<QuestItem> item);
  void GoQuest(Ref<QuestItem> item);
  void Close();
  void HideRewardClaiming();

  static inline Ref<QuestWindow> instance;

  Ref<QuestItem> QuestItemTemplate;
  Ref<zelmar::DataList> DataList;
  Ref<SceneObject> RewardClaimingPanel;
  Ref<Image> RewardClaimingIcon;
  Ref<Text> RewardClaimingCount;

 private:
  void OnCreate() override;
  void OnDisable() override { HideRewardClaiming(); }
  Routine ClaimSequence(QuestManager::RewardItem reward);
};

}  // namespace zelmar
