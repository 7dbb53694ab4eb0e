#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Image;
class Text;

/// The figures of a finished duel, in the winner's or the loser's colours.
class OneVsOneResult : public Component {
 public:
  static void Describe(TypeInfo<OneVsOneResult>& type);

  void ShowOneVsOneResult(bool isWon, int kills, int deaths, int score);

  /// The pilot's name, which the panel's own data fills.
  Ref<Text> _txtUserName;
  Ref<Text> _txtWinStatus, _txtKills, _txtDeaths, _txtScore;
  Ref<Image> _ImgScoreHolder;
  Color _clrStatusWin = FromBytes(100, 255, 0, 255);
  Color _clrStatusLose = FromBytes(255, 100, 0, 255);
  Color _clrScoreWin = FromBytes(0, 50, 10, 170);
  Color _clrScoreLose = FromBytes(50, 10, 0, 170);

 private:
  static constexpr Color FromBytes(int red, int green, int blue, int alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
};

}  // namespace zelmar
