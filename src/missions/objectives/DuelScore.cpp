/*
 * Counts kills and losses in a duel, shows them in flight and passes them with the score to the
 * result panel. Only losses end the duel from here; a kill just changes the tally.
 */
#include "missions/objectives/DuelScore.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/text/Text.h"
#include "framework/run/Temp.h"
#include "missions/flow/MissionManager.h"
#include "progress/hangar/modes/OneVsOneResult.h"

namespace zelmar {

void DuelScore::Describe(TypeInfo<DuelScore>& type) {
  type.Field("killsToWin", &DuelScore::killsToWin)
      .Field("lossesToLose", &DuelScore::lossesToLose)
      .Field("_result", &DuelScore::_result)
      .Field("_txtOpponent", &DuelScore::_txtOpponent)
      .Field("_txtTally", &DuelScore::_txtTally)
      .Field("kills", &DuelScore::kills)
      .Field("deaths", &DuelScore::deaths)
      .Operation("OpponentShotDown", &DuelScore::OpponentShotDown)
      .Operation("PlayerShotDown", &DuelScore::PlayerShotDown)
      .Operation("ShowResult", &DuelScore::ShowResult)
      .Operation("Score", &DuelScore::Score);
}

void DuelScore::OpponentShotDown() {
  ++kills;
  ShowTally();
}

// A loss after the duel has been decided, to a missile still in the air, changes nothing.
void DuelScore::PlayerShotDown() {
  if (Temp::IsLevelEnded) return;
  ++deaths;
  ShowTally();
  // The tally is updated first, so with the default of 3 it already reads 3/3 when the mission
  // fails.
  if (deaths >= lossesToLose)
    if (const Ref<MissionManager> mission = MissionManager::GetInstance()) mission->MissionFailure();
}

void DuelScore::ShowTally() {
  if (_txtTally)
    _txtTally->SetText(fmt::format("KILLS {}/{}   LOSSES {}/{}", kills, killsToWin, deaths, lossesToLose));
}

// Two kills and one loss give 2000 - 400 = 1600. No kill and two losses would give -800, which is
// raised to 0.
int DuelScore::Score() const { return std::max(0, kills * kPointsForAKill - deaths * kPointsForALoss); }

void DuelScore::ShowResult(bool won) {
  if (_txtOpponent)
    _txtOpponent->SetText(fmt::format("AGAINST  <color=#51ABE1>{}</color>", *Temp::EnemyName));
  // The opponent's text may be left unset, but the result panel is required.
  _result->ShowOneVsOneResult(won, kills, deaths, Score());
}

}  // namespace zelmar
