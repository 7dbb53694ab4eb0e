#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/RunWide.h"

namespace zelmar {

class Missiles_Data;

/// What the hangar offers. It outlives the hangar's scene, because missions save to the cloud too.
struct HangarCatalogue {
  /// Empty until the hangar has been entered in this run.
  static RunWide<std::optional<HangarCatalogue>> Current;

  int GetTotalOwnedJets() const;
  /// Marks the first `count` jets as owned, and takes none away.
  void SetTotalOwnedJet(int count) const;
  int GetLevelPlayed() const;
  int GetSeaLevelPlayed() const;

  List<std::string> jetNames;
  int levelCount = 0;
  int seaLevelCount = 0;
  List<Ref<Missiles_Data>> SRmissiles_Datas;
  List<Ref<Missiles_Data>> LRmissiles_Datas;
};

/// The saved game's text: 39 whole numbers joined by "|". Both functions need the `HangarCatalogue`.
namespace CloudPayload {

std::string GetString();
/// Stores the fields in order, and calls `afterFirstField` once the first-run flag has been stored. At a
/// field that is not a number it logs an error, stops and returns false.
bool Apply(const std::string& payload, const std::function<void()>& afterFirstField = {});

}  // namespace CloudPayload

}  // namespace zelmar
