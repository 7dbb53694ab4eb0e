#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

/// An empty asset for trying out the database's lazy look-up; nothing in the game uses it.
class SO_zzzTest : public DataAsset {
 public:
  /// None when the data holds no asset of that name.
  static Ref<SO_zzzTest> Instance();
};

}  // namespace zelmar
