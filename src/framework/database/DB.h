#pragma once

#include "framework/database/SO_DB.h"

namespace zelmar {

/// Lists the database assets: loads them when it is loaded, and saves them at the end of the run.
class DB : public DataAsset {
 public:
  static void Describe(TypeInfo<DB>& type);
  static Ref<DB> Instance();

  void LoadData();
  void SaveData();

  /// The number in front of every analytics name; not the remote value of the same name.
  int BundleVersionCode = 1;
  List<Ref<SO_DB>> _DBs;

 private:
  void OnEnable() override { LoadData(); }
  void OnDisable() override;

  bool _isLoaded = false;
};

}  // namespace zelmar
