/*
 * Adds rewards to the player's inventory while the hangar's objects are at hand, with a log line
 * and a sound for each. An adder logs, hands the count to a store and then plays the cash sound;
 * coins also refresh the menu's cash in between. The first instance created stays reachable
 * through Instance, and the adders need MenuManager and SoundManager to be present.
 */
#include "progress/rewards/RewardsManager.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/rewards/SO_RewardsManager.h"

namespace zelmar {
namespace {

// SO_RewardsManager.cpp holds its own copy of both crate figures, so a change here has to be made
// there too.
constexpr int kCrateCash = 25000;
constexpr int kCrateMissiles = 50;

void PlayCashSound() { SoundManager::instance->Play(SoundManager::instance->cashButtonSfx); }

}  // namespace

void RewardsManager::Describe(TypeInfo<RewardsManager>& type) {
  type.Operation("AddCoins", &RewardsManager::AddCoins)
      .Operation("AddFlares", &RewardsManager::AddFlares)
      .Operation("AddSRMissiles", &RewardsManager::AddSRMissiles)
      .Operation("AddLRMissiles", &RewardsManager::AddLRMissiles)
      .Operation("AddSuperMissiles", &RewardsManager::AddSuperMissiles)
      .Operation("AddCrateItems", &RewardsManager::AddCrateItems)
      .Operation("AddSpinWheelTickets", &RewardsManager::AddSpinWheelTickets);
}

void RewardsManager::OnCreate() {
  // A later instance destroys its own object and returns before it can take over Instance, so
  // callers keep the first one.
  if (Instance && Instance != this) return Destroy(Owner());
  Instance = this;
  Owner().KeepAcrossScenes();
}

void RewardsManager::AddCoins(int awardCoins) {
  ExtensionMethods::DebugLog(*this, fmt::format("Adding {} coins to the player's inventory.", awardCoins),
                             Colors::Grey);
  // UpdateCashOnPurchase is given no amount, so the coins are stored before it is called.
  Rewards::StoreCoins(awardCoins);
  MenuManager::instance->UpdateCashOnPurchase();
  PlayCashSound();
}

void RewardsManager::AddFlares(int number) {
  ExtensionMethods::DebugLog(*this, fmt::format("Adding {} flares to the player's inventory.", number),
                             Colors::Grey);
  Rewards::StoreFlares(number);
  PlayCashSound();
}

void RewardsManager::AddSRMissiles(int valToAdd) {
  ExtensionMethods::DebugLog(
      *this, fmt::format("Adding {} short range missiles to the player's inventory.", valToAdd),
      Colors::Grey);
  // The list comes from the menu, and the stored selection is the index into it, so that index
  // must lie within the list.
  Rewards::StoreMissiles(MenuManager::instance->SRmissiles_Datas, PrefKeys::SRmissileSelected, valToAdd);
  PlayCashSound();
}

void RewardsManager::AddLRMissiles(int valToAdd) {
  ExtensionMethods::DebugLog(
      *this, fmt::format("Adding {} long range missiles to the player's inventory.", valToAdd), Colors::Grey);
  Rewards::StoreMissiles(MenuManager::instance->LRmissiles_Datas, PrefKeys::LRmissileSelected, valToAdd);
  PlayCashSound();
}

void RewardsManager::AddSuperMissiles(int valToAdd) {
  ExtensionMethods::DebugLog(
      *this, fmt::format("Adding {} super missiles to the player's inventory.", valToAdd), Colors::Grey);
  Rewards::StoreSuperMissiles(valToAdd);
  PlayCashSound();
}

// The count appears only in the log: one crate or five give 25,000 coins and 50 missiles of each
// kind. The three adders log and play their sounds themselves, so none is played here.
void RewardsManager::AddCrateItems(int valToAdd) {
  ExtensionMethods::DebugLog(*this, fmt::format("Adding {} crate items to the player's inventory.", valToAdd),
                             Colors::Grey);
  AddCoins(kCrateCash);
  AddSRMissiles(kCrateMissiles);
  AddLRMissiles(kCrateMissiles);
}

void RewardsManager::AddSpinWheelTickets(int valToAdd) {
  ExtensionMethods::DebugLog(
      *this, fmt::format("Adding {} spin wheel tickets to the player's inventory.", valToAdd), Colors::Grey);
  // Tickets go through the menu and not through Rewards::StoreSpinWheelTickets.
  MenuManager::AddSpinWheelTickets(valToAdd);
  PlayCashSound();
}

}  // namespace zelmar
