/*
 * Passes clicks on mode and level buttons to the shared MenuManager, and writes the line that
 * tells the player what a mode requires. A mode button carries its own requirement as a kind and a
 * number, which it hands to XpCnvHandler after the menu has had the click. Level buttons carry
 * only their index.
 */
#include "progress/hangar/modes/BtnMode.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "platform/Log.h"
#include "progress/hangar/MenuManager.h"
#include "progress/ranks/SO_Ranks.h"

namespace zelmar {

void XpCnvHandler::Describe(TypeInfo<XpCnvHandler>& type) {
  type.Field("_soRanks", &XpCnvHandler::_soRanks)
      .Field("_txtXpRequired", &XpCnvHandler::_txtXpRequired)
      .Operation("SetRequiredData", &XpCnvHandler::SetRequiredData)
      .Operation("SetXpRequired", &XpCnvHandler::SetXpRequired)
      .Operation("SetRankRequired", &XpCnvHandler::SetRankRequired);
}

// Puts the number, in its own colour, between two phrases chosen by the kind of requirement. Rank
// with 12 gives "PLAYER LEVEL", a coloured 12, then "REQUIRED". The colour is markup inside the
// string, so the text component has to accept rich text.
void XpCnvHandler::SetRequiredData(EnmUnlockDependencies dependency, int value) {
  if (!_txtXpRequired) return LogWarning("Text component for XP Required is not assigned.");
  const auto say = [&](std::string_view before, std::string_view after) {
    _txtXpRequired->SetText(fmt::format("{} <color=#FBE25D>{}</color> {}", before, value, after));
  };
  switch (dependency) {
    // Leaves the text as it was, so an earlier requirement stays in the component.
    case EnmUnlockDependencies::None: return;
    case EnmUnlockDependencies::Rank: return say("PLAYER LEVEL", "REQUIRED");
    case EnmUnlockDependencies::Xp: return say("PLAYER XP", "REQUIRED");
    case EnmUnlockDependencies::CampaignLevel: return say("PLAY", "CAMPAIGN LEVELS");
    case EnmUnlockDependencies::SeaLevel: return say("PLAY", "SEA OFFENSIVE LEVELS");
  }
}

// Turns the experience into a rank first, so the line reads as a player level and not as an amount
// of XP.
void XpCnvHandler::SetXpRequired(int xpRequired) {
  if (!_txtXpRequired) return LogWarning("Text component for XP Required is not assigned.");
  // With no ranks to look the experience up in, the text is left alone.
  if (_soRanks->_soRanks.empty()) return;
  SetRequiredData(EnmUnlockDependencies::Rank, _soRanks->RankOf(xpRequired));
}

void BtnMode::Describe(TypeInfo<BtnMode>& type) {
  type.Field("_modeIndex", &BtnMode::_modeIndex)
      .Field("_btn", &BtnMode::_btn)
      .Field("_name", &BtnMode::_name)
      .Field("_description", &BtnMode::_description)
      .Field("_rankRequired", &BtnMode::_rankRequired)
      .Field("_cgLocked", &BtnMode::_cgLocked)
      .ReadOnly("ModeIndex", &BtnMode::ModeIndex)
      .ReadOnly("Name", &BtnMode::NameLabel)
      .ReadOnly("Description", &BtnMode::DescriptionLabel)
      .ReadOnly("RankRequired", &BtnMode::RankRequired)
      .Field("_unlockDependeny", &BtnMode::_unlockDependeny)
      .Field("_requiredValue", &BtnMode::_requiredValue)
      .Field("_xpCnvHandler", &BtnMode::_xpCnvHandler)
      .Operation("BtnClicked", &BtnMode::BtnClicked);
}

// The requirement is written on each click, without asking whether the mode is still locked. Both
// the menu instance and the handler must exist by then.
void BtnMode::BtnClicked() {
  MenuManager::instance->onClickedMode(_modeIndex);
  _xpCnvHandler->SetRequiredData(_unlockDependeny, _requiredValue);
}

void BtnLevelHandler::Describe(TypeInfo<BtnLevelHandler>& type) {
  type.Field("_levelIndex", &BtnLevelHandler::_levelIndex)
      .Operation("SelectCampaignLevel", &BtnLevelHandler::SelectCampaignLevel)
      .Operation("SelectSeaOffensiveLevel", &BtnLevelHandler::SelectSeaOffensiveLevel)
      .Operation("PlayErrorBtnSfx", &BtnLevelHandler::PlayErrorBtnSfx);
}

// The index goes to the menu unchanged, counted from 1.
void BtnLevelHandler::SelectCampaignLevel() { MenuManager::instance->OnClickedLevel(_levelIndex); }

void BtnLevelHandler::SelectSeaOffensiveLevel() {
  MenuManager::instance->onClickedSeaOffensiveLevel(_levelIndex);
}

void BtnLevelHandler::PlayErrorBtnSfx() { MenuManager::playErrorBtnSfx(); }

}  // namespace zelmar
