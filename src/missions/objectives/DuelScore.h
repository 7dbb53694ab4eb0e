#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class OneVsOneResult;
class Text;

/// Keeps the tally of a duel. The player flies again after each loss, until the rival has shot him down
/// `lossesToLose` times; the rival's own rounds decide when he has had enough.
class DuelScore : public Component {
 public:
  static void Describe(TypeInfo<DuelScore>& type);

  void OpponentShotDown();
  void PlayerShotDown();
  /// Fills the result panel.
  void ShowResult(bool won);

  int Score() const;

  /// As many as the rival has rounds; only the tally needs it.
  int killsToWin = 3;
  int lossesToLose = 3;
  Ref<OneVsOneResult> _result;
  /// Says whom the player fought.
  Ref<Text> _txtOpponent;
  /// Keeps count in flight.
  Ref<Text> _txtTally;

  int kills = 0;
  int deaths = 0;

 private:
  void ShowTally();

  static constexpr int kPointsForAKill = 1000;
  static constexpr int kPointsForALoss = 400;
};

}  // namespace zelmar
