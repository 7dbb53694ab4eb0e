#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace zelmar {

class Texture;

/// Another game of ours, as a promotion button shows it.
class SO_InHouseAd : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_InHouseAd>& type);

  /// For analytics. It hides the asset's own name, which `DataAsset::Name()` still gives.
  std::string Name;
  std::string Title, Description, URL;
  Ref<Texture> Icon;
};

}  // namespace zelmar
