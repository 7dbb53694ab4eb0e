#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"

namespace zelmar {

class Missiles_Data;
class SO_Reward;

/// Adds rewards to the player's stored inventory, from any scene. Cards, wheels and daily rewards are wired
/// to these adders in data.
class SO_RewardsManager : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_RewardsManager>& type);
  static Ref<SO_RewardsManager> Instance();

  void AddCoins(int count);
  void AddFlares(int count);
  // To the selected type of each kind.
  void AddSRMissiles(int count);
  void AddLRMissiles(int count);
  void AddSuperMissiles(int count);
  void AddSpinWheelTickets(int count);
  /// A crate holds the same whatever the count: cash and both kinds of missile.
  void AddCrateItems(int count);
  void AddItems(Ref<SO_Reward>, int) {}

  // Through the hangar's `RewardsManager` when there is one; otherwise only stored, in silence.
  void AddCoinsz(int count);
  void AddFlaresz(int count);
  void AddSRMissilesz(int count);
  void AddLRMissilesz(int count);
  void AddSuperMissilesz(int count);
  void AddSpinWheelTicketsz(int count);
  void AddCrateItemsz(int count);

  static void PlayRewardReceivedSfx();

  /// In the order of the stored selections.
  List<Ref<Missiles_Data>> _sRMissiles_Datas, _lRMissiles_Datas;

 private:
  void Announce(std::string_view what, int count) const;
};

namespace Rewards {
// The stores behind both adders, without sound or display.
void StoreCoins(int count);
void StoreFlares(int count);
void StoreSuperMissiles(int count);
void StoreSpinWheelTickets(int count);
void StoreMissiles(const List<Ref<Missiles_Data>>& types, const char* selectedKey, int count);
}  // namespace Rewards

}  // namespace zelmar
