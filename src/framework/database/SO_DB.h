#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

/// An asset whose records are kept outside the preference store.
class SO_DB : public DataAsset {
 public:
  virtual void SaveData() {}
  virtual void LoadData() {}
};

}  // namespace zelmar
