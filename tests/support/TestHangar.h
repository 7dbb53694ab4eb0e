#pragma once

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "progress/missiles/Missiles_Data.h"
#include "services/games/CloudPayload.h"

namespace zelmar {

/// Eight missile types, "M1" to "M8", the first four short-range; write it as "assets/test_missiles".
inline constexpr const char* kTestMissiles = R"(
  local types = {}
  for i = 1, 8 do types[i] = Missiles_Data("M" .. i) { missileName = "M" .. i, _startMissilesCount = i } end
  return types)";

/// What the hangar tells the cloud save once it has been entered: three jets and the test missiles.
inline void EnterTestHangar() {
  HangarCatalogue catalogue{{"Mirage2000", "F5", "F4"}, 30, 14};
  for (int i = 1; i <= 8; ++i) {
    (i <= 4 ? catalogue.SRmissiles_Datas : catalogue.LRmissiles_Datas)
        .push_back(Assets::Load<Missiles_Data>(fmt::format("M{}", i)));
  }
  HangarCatalogue::Current = catalogue;
}

}  // namespace zelmar
