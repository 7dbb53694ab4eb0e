#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"

namespace zelmar {

class Missiles_Data;

/// Adds rewards to the player's stored inventory, from any scene.
class SO_RewardsManager : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_RewardsManager>& type);
  static Ref<SO_RewardsManager> Instance();

  // To the selected type of each kind.
  void AddSRMissiles(int count);
  void AddLRMissiles(int count);

  static void PlayRewardReceivedSfx();

  /// In the order of the stored selections.
  List<Ref<Missiles_Data>> _sRMissiles_Datas, _lRMissiles_Datas;

 private:
  void AddMissiles(Missiles_Data& missiles, int count, std::string_view range);
};

}  // namespace zelmar
