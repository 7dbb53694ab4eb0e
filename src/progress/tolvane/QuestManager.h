#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Texture;

/// The quests, whose progress and claims are kept in the preference store under each quest's index.
class QuestManager : public Component {
 public:
  enum class QuestGoals { COMPLETE_MISSION, DESTROY_ENEMY, UPGRADE_HERO, COLLECT_DAILY_REWARDS };

  struct RewardItem {
    enum class Type { COIN, GEM, BLUE_STONE, KEY };
    static void Describe(TypeInfo<RewardItem>& type);

    Type type = Type::COIN;
    Ref<Texture> icon;
    int count = 0;
  };

  struct Quest {
    static void Describe(TypeInfo<Quest>& type);

    /// Also the quest's place in the list.
    int index = 0;
    QuestGoals goal = QuestGoals::COMPLETE_MISSION;
    /// Above 0.
    int maxValue = 1;
    std::string description;
    RewardItem rewards;
  };

  static void Describe(TypeInfo<QuestManager>& type);

  static int GetQuestValue(int index);
  static void SetQuestValue(int index, int value);
  static bool IsQuestClaimed(int index);
  static void ClaimQuest(int index, bool isTrue);
  /// One step towards every quest with that goal, as far as its target.
  void OnAchieveQuestGoal(QuestGoals goal);
  void ResetAllDailyQuests();

  static inline Ref<QuestManager> instance;

  List<Quest> quests;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace zelmar
