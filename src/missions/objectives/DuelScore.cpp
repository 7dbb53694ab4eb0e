#include "missions/objectives/DuelScore.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/text/Text.h"
#include "framework/run/Temp.h"
#include "missions/flow/MissionManager.h"
#include "progress/hangar/modes/OneVsOneResult.h"

namespace zelmar {

void DuelScore::Describe(TypeInfo<DuelScore>& type) {
  type.Field("lossesToLose", &DuelScore::lossesToLose)
      .Field("_result", &DuelScore::_result)
      .Field("_txtOpponent", &DuelScore::_txtOpponent)
      .Field("kills", &DuelScore::kills)
      .Field("deaths", &DuelScore::deaths)
      .Operation("OpponentShotDown", &DuelScore::OpponentShotDown)
      .Operation("PlayerShotDown", &DuelScore::PlayerShotDown)
      .Operation("ShowResult", &DuelScore::ShowResult)
      .Operation("Score", &DuelScore::Score);
}

void DuelScore::OpponentShotDown() { ++kills; }

// A loss after the duel has been decided, to a missile still in the air, changes nothing.
void DuelScore::PlayerShotDown() {
  if (Temp::IsLevelEnded) return;
  ++deaths;
  if (deaths >= lossesToLose)
    if (const Ref<MissionManager> mission = MissionManager::GetInstance()) mission->MissionFailure();
}

int DuelScore::Score() const { return std::max(0, kills * kPointsForAKill - deaths * kPointsForALoss); }

void DuelScore::ShowResult(bool won) {
  if (_txtOpponent)
    _txtOpponent->SetText(fmt::format("AGAINST  <color=#51ABE1>{}</color>", *Temp::EnemyName));
  _result->ShowOneVsOneResult(won, kills, deaths, Score());
}

}  // namespace zelmar
