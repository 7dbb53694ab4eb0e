/*
 * Remembers whether a chest has been collected as a preference stored under the asset's name, and
 * reports collection to analytics.
 */
#include "progress/items/SO_Chest.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/prefs/Prefs.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void SO_Chest::Describe(TypeInfo<SO_Chest>& type) {
  type.Field("_items", &SO_Chest::_items)
      .ReadOnly("Items", &SO_Chest::Items)
      .Operation("Collect", &SO_Chest::Collect)
      .Operation("LogEventTestDeletable", &SO_Chest::LogEventTestDeletable);
}

// The name is the key: renaming the asset makes the chest count as uncollected, and chests with
// equal names share one flag.
bool SO_Chest::IsCollected() const { return Prefs::GetBool(Name(), false); }

void SO_Chest::Collect() {
  Analytics::LogEvent("ChestCollected_" + Name());
  Prefs::SetBool(Name(), true);
}

// Only reports; the collected flag stays as it is.
void SO_Chest::LogEventTestDeletable() const {
  Analytics::LogEvent("ChestCollected", Json::Object{{"item_name", Name()}, {"items", _items.Count()}});
}

}  // namespace zelmar
