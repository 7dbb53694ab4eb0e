/*
 * Fills the result panel of a duel from one call: the outcome, the kills, deaths and score, and
 * the colours that go with winning or losing.
 */
#include "progress/hangar/modes/OneVsOneResult.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace zelmar {

void OneVsOneResult::Describe(TypeInfo<OneVsOneResult>& type) {
  type.Field("_txtUserName", &OneVsOneResult::_txtUserName)
      .Field("_txtWinStatus", &OneVsOneResult::_txtWinStatus)
      .Field("_txtKills", &OneVsOneResult::_txtKills)
      .Field("_txtDeaths", &OneVsOneResult::_txtDeaths)
      .Field("_txtScore", &OneVsOneResult::_txtScore)
      .Field("_ImgScoreHolder", &OneVsOneResult::_ImgScoreHolder)
      .Field("_clrStatusWin", &OneVsOneResult::_clrStatusWin)
      .Field("_clrStatusLose", &OneVsOneResult::_clrStatusLose)
      .Field("_clrScoreWin", &OneVsOneResult::_clrScoreWin)
      .Field("_clrScoreLose", &OneVsOneResult::_clrScoreLose)
      .Operation("ShowOneVsOneResult", &OneVsOneResult::ShowOneVsOneResult);
}

// One flag picks the wording and both colours, so they cannot disagree. Each call overwrites all
// of these, which lets the same panel show one result after another. The user name is not touched.
void OneVsOneResult::ShowOneVsOneResult(bool isWon, int kills, int deaths, int score) {
  _txtWinStatus->SetText(isWon ? "Winner" : "Loser");
  _txtWinStatus->SetColor(isWon ? _clrStatusWin : _clrStatusLose);
  _txtKills->SetText(std::to_string(kills));
  _txtDeaths->SetText(std::to_string(deaths));
  _txtScore->SetText(std::to_string(score));
  // The holder behind the score has its own pair of colours, separate from those of the status
  // text.
  _ImgScoreHolder->SetColor(isWon ? _clrScoreWin : _clrScoreLose);
}

}  // namespace zelmar
