#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class SO_Ranks;
class Text;

enum class EnmUnlockDependencies { None, Rank, Xp, CampaignLevel, SeaLevel };

/// Says what a locked mode requires.
class XpCnvHandler : public Component {
 public:
  static void Describe(TypeInfo<XpCnvHandler>& type);

  void SetRequiredData(EnmUnlockDependencies dependency, int value);
  /// Names the rank of `_soRanks` that so much experience reaches.
  void SetXpRequired(int xpRequired);
  void SetRankRequired(int rankRequired) { SetRequiredData(EnmUnlockDependencies::Rank, rankRequired); }

  Ref<SO_Ranks> _soRanks;
  Ref<Text> _txtXpRequired;
};

class BtnMode : public Component {
 public:
  static void Describe(TypeInfo<BtnMode>& type);

  void BtnClicked();

  /// One of `zModes`.
  int _modeIndex = 0;
  EnmUnlockDependencies _unlockDependeny = EnmUnlockDependencies::None;
  int _requiredValue = 0;
  Ref<XpCnvHandler> _xpCnvHandler;
};

class BtnLevelHandler : public Component {
 public:
  static void Describe(TypeInfo<BtnLevelHandler>& type);

  void SelectCampaignLevel();
  void SelectSeaOffensiveLevel();
  void PlayErrorBtnSfx();

  /// From 1.
  int _levelIndex = 1;
};

}  // namespace zelmar
