/*
 * Passes loading and saving on to the listed database assets in list order, and remembers whether
 * a load was begun.
 */
#include "framework/database/DB.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void DB::Describe(TypeInfo<DB>& type) {
  type.Field("BundleVersionCode", &DB::BundleVersionCode)
      .Field("_DBs", &DB::_DBs)
      .Operation("LoadData", &DB::LoadData)
      .Operation("SaveData", &DB::SaveData);
}

Ref<DB> DB::Instance() { return Assets::Singleton<DB>(); }

void DB::LoadData() {
  _isLoaded = true;
  for (const Ref<SO_DB>& database : _DBs) database->LoadData();
}

void DB::SaveData() {
  for (const Ref<SO_DB>& database : _DBs) database->SaveData();
}

void DB::OnDisable() {
  // Saving without a load could replace the kept records with values that were never read.
  if (_isLoaded) SaveData();
}

}  // namespace zelmar
