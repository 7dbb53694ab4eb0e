#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Button;
class CanvasGroup;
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

  int ModeIndex() const { return _modeIndex; }
  // Read as `Name` and `Description`; the object has a name of its own.
  Ref<Text> NameLabel() const { return _name; }
  Ref<Text> DescriptionLabel() const { return _description; }
  int RankRequired() const { return _rankRequired; }

  /// One of `zModes`.
  int _modeIndex = 0;
  Ref<Button> _btn;
  Ref<Text> _name, _description;
  /// For designers' labels; the lock goes by `_unlockDependeny`.
  int _rankRequired = 0;
  /// The mode's lock overlay, which the menu shows and hides through its own fields.
  Ref<CanvasGroup> _cgLocked;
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
