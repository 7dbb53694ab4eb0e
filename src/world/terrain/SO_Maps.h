#pragma once

#include "world/terrain/SO_Map.h"

namespace zelmar {

/// The designers' catalogue of maps.
class SO_Maps : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Maps>& type);

  List<Ref<SO_Map>> Maps;
  Ref<SO_Map> Africa, England, Europe, Pacific, Snow;
};

// Marks for designers; they hold nothing.
class SO_Terrain : public DataAsset {};
class SO_Terrains : public DataAsset {};

}  // namespace zelmar
