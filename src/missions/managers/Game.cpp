/*
 * Equips the player for a mission and offers small helpers for its title, sounds and reset panel.
 * The jet comes from a table of choices that the caller passes in, the missiles from stored
 * preferences that are forced into the range of the template lists. Both end up as settings on the
 * jet's missile system.
 */
#include "missions/managers/Game.h"

#include <cctype>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "progress/audio/SoundManager.h"
#include "services/config/DB_Firebase.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {
namespace {

/// After the jet, the cameras and the pools, which a manager sets to work as it is created.
constexpr int kManagerOrder = 100;

/// The cloud save can bring any number.
int StoredChoice(const char* key, const List<Ref<PoolItem>>& choices) {
  // With three templates a stored 7 becomes 2 and a stored -1 becomes 0.
  return Clamp(Prefs::Store().GetInt(key), 0, choices.Count() - 1);
}

}  // namespace

void Game::Describe(TypeInfo<Game>& type) {
  type.Order(kManagerOrder)
      .Field("selectedJet", &Game::selectedJet)
      .Field("SRM", &Game::SRM)
      .Field("LRM", &Game::LRM)
      .Field("_superMissiles", &Game::_superMissiles)
      .Field("generalMissiles", &Game::generalMissiles)
      .Field("specialMissiles", &Game::specialMissiles)
      .Field("missionName", &Game::missionName)
      .Field("_missionResetPanel", &Game::_missionResetPanel)
      .Operation("PauseGame", &Game::PauseGame)
      .Operation("ResumeGame", &Game::ResumeGame)
      .Operation("NextLevel", &Game::NextLevel)
      .Operation("RestartLevel", &Game::RestartLevel)
      .Operation("QuitToMainMenu", &Game::QuitToMainMenu)
      .Operation("ControlsSelection", &Game::ControlsSelection)
      .Operation("MissionReset", &Game::MissionReset);
}

void Game::MissionReset() {
  if (_missionResetPanel) _missionResetPanel->SetActive(true);
}

void Game::TurnOnFighterJet(std::span<const JetChoice> choices, FighterSwitcher& switcher,
                            FighterMissileSystem& missiles) const {
  TurnOnFighterJet(choices, switcher, missiles, DB_Firebase::Instance()->Data.IncreasePlayerAttackDistanceBy);
}

void Game::TurnOnFighterJet(std::span<const JetChoice> choices, FighterSwitcher& switcher,
                            FighterMissileSystem& missiles, float addedDistance) const {
  // A number outside the choices leaves the present jet and its reach alone, but the added
  // distance below still counts. A valid one overwrites the reach first, so a repeated call does
  // not pile up: 5000 with 300 added is 5300 each time.
  if (selectedJet >= 0 && selectedJet < std::ssize(choices)) {
    switcher.fighterType = choices[selectedJet].type;
    switcher.Fighter_Switch();
    missiles.attackViewDistance = choices[selectedJet].attackViewDistance;
  }
  missiles.attackViewDistance += addedDistance;
}

void Game::SelectMissiles(FighterMissileSystem& missiles) {
  SRM = StoredChoice(PrefKeys::SRmissileSelected, generalMissiles);
  LRM = StoredChoice(PrefKeys::LRmissileSelected, specialMissiles);
  // `SRM` was limited by the length of `generalMissiles` alone, so `_superMissiles` must have at
  // least as many entries, in the same order.
  missiles.SuperMissileTemplate = _superMissiles[SRM];
  missiles.generalMissleTemplate = generalMissiles[SRM];
  missiles.specialMissleTemplate = specialMissiles[LRM];
}

void Game::ShowMissionName(std::string name) const {
  // `std::toupper` is undefined for negative values other than EOF, which a plain char can hold,
  // hence the cast to unsigned. It works byte by byte on the method's own copy of the name.
  for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  missionName->SetText(std::move(name));
}

void Game::PlayButtonSound() {
  if (SoundManager::instance) SoundManager::instance->playBtnSound();
}

void Game::playSuccessSfx() {
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->victorySfx);
}

}  // namespace zelmar
