/*
 * Adds rewards to the stored inventory through an asset that needs no hangar. The plain adders
 * log, store and play a sound, and coins also ask the menu, if there is one, to refresh its cash.
 * The adders ending in z hand the count to RewardsManager when it exists and otherwise fall back
 * on this side's own stores or adders. Both routes meet in the Rewards functions for coins, flares
 * and missiles, which change the stored numbers and do nothing else.
 */
#include "progress/rewards/SO_RewardsManager.h"

#include <fmt/core.h>

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/items/SO_Item.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/rewards/RewardsManager.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

// What a crate holds, whatever count it is collected with.
constexpr int kCrateCash = 25000;
// RewardsManager.cpp has its own copy of the crate figures; keep them equal, or a crate's content
// would depend on which manager opens it.
constexpr int kCrateMissiles = 50;
constexpr int kDefaultFlares = 300;

// The fallback stands for a stock never stored yet. With no flares stored, adding 20 writes 300 +
// 20 = 320; a fallback of 0 would write 20 and lose the starting stock.
void Add(const char* key, int fallback, int count) {
  Prefs::SetInt(key, Prefs::GetInt(key, fallback) + count);
}

}  // namespace

namespace Rewards {

void StoreCoins(int count) { Add(PrefKeys::cash, 0, count); }
void StoreFlares(int count) { Add(PrefKeys::FlaresLeft, kDefaultFlares, count); }
void StoreSuperMissiles(int count) {
  // The starting stock comes from the configuration data and not from a constant, so DB_Firebase
  // must have an instance by now.
  Add(PrefKeys::SuperMissilesCount, DB_Firebase::Instance()->Data.SuperMissilesCount, count);
}
void StoreSpinWheelTickets(int count) { Add(PrefKeys::SpinWheelTickets, 0, count); }

// The number stored under selectedKey is used directly as an index, so the list must keep the
// order in which selections are stored and must contain that position. The count is changed on the
// data object first, and saveMissileValue then saves it.
void StoreMissiles(const List<Ref<Missiles_Data>>& types, const char* selectedKey, int count) {
  Missiles_Data& missiles = *types[Prefs::GetInt(selectedKey)];
  missiles.leftMissiles += count;
  missiles.saveMissileValue();
}

}  // namespace Rewards

void SO_RewardsManager::Describe(TypeInfo<SO_RewardsManager>& type) {
  type.Field("_sRMissiles_Datas", &SO_RewardsManager::_sRMissiles_Datas)
      .Field("_lRMissiles_Datas", &SO_RewardsManager::_lRMissiles_Datas)
      .Operation("AddCoins", &SO_RewardsManager::AddCoins)
      .Operation("AddFlares", &SO_RewardsManager::AddFlares)
      .Operation("AddSRMissiles", &SO_RewardsManager::AddSRMissiles)
      .Operation("AddLRMissiles", &SO_RewardsManager::AddLRMissiles)
      .Operation("AddSuperMissiles", &SO_RewardsManager::AddSuperMissiles)
      .Operation("AddSpinWheelTickets", &SO_RewardsManager::AddSpinWheelTickets)
      .Operation("AddCrateItems", &SO_RewardsManager::AddCrateItems)
      .Operation("AddItems", &SO_RewardsManager::AddItems)
      .Operation("AddCoinsz", &SO_RewardsManager::AddCoinsz)
      .Operation("AddFlaresz", &SO_RewardsManager::AddFlaresz)
      .Operation("AddSRMissilesz", &SO_RewardsManager::AddSRMissilesz)
      .Operation("AddLRMissilesz", &SO_RewardsManager::AddLRMissilesz)
      .Operation("AddSuperMissilesz", &SO_RewardsManager::AddSuperMissilesz)
      .Operation("AddSpinWheelTicketsz", &SO_RewardsManager::AddSpinWheelTicketsz)
      .Operation("AddCrateItemsz", &SO_RewardsManager::AddCrateItemsz)
      .Operation("PlayRewardReceivedSfx", &SO_RewardsManager::PlayRewardReceivedSfx);
}

Ref<SO_RewardsManager> SO_RewardsManager::Instance() { return Assets::Singleton<SO_RewardsManager>(); }

// Only writes the log line; nothing is stored here.
void SO_RewardsManager::Announce(std::string_view what, int count) const {
  ExtensionMethods::DebugLog(*this, fmt::format("Adding {} {} to the player's inventory.", count, what),
                             Colors::Grey);
}

void SO_RewardsManager::AddCoins(int count) {
  Announce("coins", count);
  Rewards::StoreCoins(count);
  // Outside the hangar there are no cash labels to refresh, and the error says so.
  const Ref<MenuManager> menu = MenuManager::instance;
  // The callback is bound to the menu only when there is one; otherwise an empty callback goes
  // along with the null reference. The coins are stored by then, so a missing menu doesn't lose
  // them.
  ExtensionMethods::SafeInvoke(
      menu, menu ? Callback<>{menu.Get(), &MenuManager::UpdateCashOnPurchase} : Callback<>{});
  PlayRewardReceivedSfx();
}

void SO_RewardsManager::AddFlares(int count) {
  Announce("flares", count);
  Rewards::StoreFlares(count);
  PlayRewardReceivedSfx();
}

void SO_RewardsManager::AddSRMissiles(int count) {
  Announce("short range missiles", count);
  // Uses the lists wired into this asset, where RewardsManager takes the menu's, so missiles can
  // be added without a menu.
  Rewards::StoreMissiles(_sRMissiles_Datas, PrefKeys::SRmissileSelected, count);
  PlayRewardReceivedSfx();
}

void SO_RewardsManager::AddLRMissiles(int count) {
  Announce("long range missiles", count);
  Rewards::StoreMissiles(_lRMissiles_Datas, PrefKeys::LRmissileSelected, count);
  PlayRewardReceivedSfx();
}

void SO_RewardsManager::AddSuperMissiles(int count) {
  Announce("super missiles", count);
  Rewards::StoreSuperMissiles(count);
  PlayRewardReceivedSfx();
}

void SO_RewardsManager::AddSpinWheelTickets(int count) {
  Announce("spin wheel tickets", count);
  Rewards::StoreSpinWheelTickets(count);
  PlayRewardReceivedSfx();
}

// The count is only logged. The three adders each play the sound and the last line plays it once
// more, so a crate asks for it four times.
void SO_RewardsManager::AddCrateItems(int count) {
  Announce("crate items", count);
  AddCoins(kCrateCash);
  AddSRMissiles(kCrateMissiles);
  AddLRMissiles(kCrateMissiles);
  PlayRewardReceivedSfx();
}

// Returning the manager's call keeps the two routes apart; if both ran, the coins would be counted
// twice. The other adders ending in z follow the same pattern.
void SO_RewardsManager::AddCoinsz(int count) {
  if (RewardsManager::Instance) return RewardsManager::Instance->AddCoins(count);
  Rewards::StoreCoins(count);
}

void SO_RewardsManager::AddFlaresz(int count) {
  if (RewardsManager::Instance) return RewardsManager::Instance->AddFlares(count);
  Rewards::StoreFlares(count);
}

// The route also decides which list the selection indexes: the menu's through the manager, this
// asset's own without it. The two need the same order for the same type to be credited.
void SO_RewardsManager::AddSRMissilesz(int count) {
  if (RewardsManager::Instance) return RewardsManager::Instance->AddSRMissiles(count);
  Rewards::StoreMissiles(_sRMissiles_Datas, PrefKeys::SRmissileSelected, count);
}

void SO_RewardsManager::AddLRMissilesz(int count) {
  if (RewardsManager::Instance) return RewardsManager::Instance->AddLRMissiles(count);
  Rewards::StoreMissiles(_lRMissiles_Datas, PrefKeys::LRmissileSelected, count);
}

void SO_RewardsManager::AddSuperMissilesz(int count) {
  if (RewardsManager::Instance) return RewardsManager::Instance->AddSuperMissiles(count);
  Rewards::StoreSuperMissiles(count);
}

// With a manager the tickets pass through MenuManager; without one they are added straight to the
// stored number.
void SO_RewardsManager::AddSpinWheelTicketsz(int count) {
  if (RewardsManager::Instance) return RewardsManager::Instance->AddSpinWheelTickets(count);
  Rewards::StoreSpinWheelTickets(count);
}

// Without a manager the crate is made up from this asset's full adders, so each part is logged and
// asks for its sound.
void SO_RewardsManager::AddCrateItemsz(int count) {
  if (RewardsManager::Instance) return RewardsManager::Instance->AddCrateItems(count);
  AddCoins(kCrateCash);
  AddSRMissiles(kCrateMissiles);
  AddLRMissiles(kCrateMissiles);
}

// The lambda holds its own reference to the manager, so it plays on the one found here even if the
// static instance changes. Without a manager an empty callback is passed, as AddCoins does for the
// menu.
void SO_RewardsManager::PlayRewardReceivedSfx() {
  const Ref<SoundManager> sounds = SoundManager::instance;
  const auto play = [sounds] { sounds->Play(sounds->cashButtonSfx); };
  ExtensionMethods::SafeInvoke(sounds, sounds ? Callback<>{sounds.Get(), play} : Callback<>{});
}

}  // namespace zelmar
