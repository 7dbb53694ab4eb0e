#pragma once

#include "engine/math/Color.h"
#include "progress/tolvane/QuestManager.h"
#include "progress/tolvane/UIBehaviour.h"

namespace zelmar {

class Image;
class ProgressBar;
class Text;

/// One quest of the list: its goal, progress and reward, and a button to claim it once it is done.
class QuestItem : public UIBehaviour {
 public:
  static void Describe(TypeInfo<QuestItem>& type);

  void SetData(const UIBehaviourOptions& options) override;
  void Refresh() override;
  void OnClickGoButton();
  void OnClickClaimButton();
  /// Null before its options are given.
  const QuestManager::Quest* GetQuest() const;

  Ref<Image> BG;
  Ref<SceneObject> ClaimedLabel;
  Ref<Text> DescriptionText, ProgressText;
  Ref<zelmar::ProgressBar> ProgressBar;
  Ref<Image> RewardIcon;
  Ref<Text> RewardCountText;
  Ref<SceneObject> GoButton, ClaimButton;
  Color ClaimedColor{1, 1, 1, 0.6f};

 private:
  /// Its place in the manager's list.
  int _quest = -1;
};

}  // namespace zelmar
