#pragma once

#include "flight/jet/FighterDetectValidBattleArea.h"

namespace zelmar {

/// The older watch over the battle area. It has its own count of easy levels, and logs no analytics.
class ValidBattleAreaDetector : public FighterDetectValidBattleArea {
 public:
  static void Describe(TypeInfo<ValidBattleAreaDetector>& type);

  void ShowOutOfPlayAreaAlert(bool isOn);

 private:
  int LastEasyLevel() const override { return _easyLevelsCount; }
  void Report(std::string_view) const override {}
};

}  // namespace zelmar
