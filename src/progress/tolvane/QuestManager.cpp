#include "progress/tolvane/QuestManager.h"

#include <algorithm>

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "framework/prefs/Prefs.h"

namespace zelmar {
namespace {

std::string ValueKey(int index) { return "quest_value_" + std::to_string(index); }
std::string ClaimedKey(int index) { return "quest_claimed_" + std::to_string(index); }

}  // namespace

void QuestManager::RewardItem::Describe(TypeInfo<RewardItem>& type) {
  type.Field("type", &RewardItem::type).Field("icon", &RewardItem::icon).Field("count", &RewardItem::count);
}

void QuestManager::Quest::Describe(TypeInfo<Quest>& type) {
  type.Field("index", &Quest::index)
      .Field("goal", &Quest::goal)
      .Field("maxValue", &Quest::maxValue)
      .Field("description", &Quest::description)
      .Field("rewards", &Quest::rewards);
}

void QuestManager::Describe(TypeInfo<QuestManager>& type) {
  type.Field("quests", &QuestManager::quests)
      .Operation("OnAchieveQuestGoal", &QuestManager::OnAchieveQuestGoal)
      .Operation("ResetAllDailyQuests", &QuestManager::ResetAllDailyQuests)
      .Operation("GetQuestValue", &QuestManager::GetQuestValue)
      .Operation("SetQuestValue", &QuestManager::SetQuestValue)
      .Operation("ClaimQuest", &QuestManager::ClaimQuest)
      .Operation("IsQuestClaimed", &QuestManager::IsQuestClaimed);
}

int QuestManager::GetQuestValue(int index) { return Prefs::Store().GetInt(ValueKey(index)); }
void QuestManager::SetQuestValue(int index, int value) { Prefs::Store().SetInt(ValueKey(index), value); }
bool QuestManager::IsQuestClaimed(int index) { return Prefs::Store().GetInt(ClaimedKey(index)) == 1; }
void QuestManager::ClaimQuest(int index, bool isTrue) { Prefs::Store().SetInt(ClaimedKey(index), isTrue); }

void QuestManager::OnAchieveQuestGoal(QuestGoals goal) {
  for (const Quest& quest : quests) {
    if (quest.goal != goal) continue;
    SetQuestValue(quest.index, std::clamp(GetQuestValue(quest.index) + 1, 0, quest.maxValue));
  }
}

void QuestManager::ResetAllDailyQuests() {
  for (const Quest& quest : quests) {
    SetQuestValue(quest.index, 0);
    ClaimQuest(quest.index, false);
  }
}

}  // namespace zelmar
