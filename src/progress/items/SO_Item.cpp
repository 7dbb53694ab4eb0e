/*
 * Registers the item types with the reflection layer and moves an item's count between memory and
 * preferences. LoadData fills `_count` from the preference that the item's key names, and SaveData
 * writes `_count` back under the same key. Collect stands apart from both: it logs the amount and
 * hands it to the listeners of `_onCollect`.
 */
#include "progress/items/SO_Item.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/Prefs.h"
#include "progress/items/SO_ItemsPack.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void SO_Item::ClsKey::Describe(TypeInfo<ClsKey>& type) {
  type.Field("Editable", &ClsKey::Editable).Field("Key", &ClsKey::Key);
}

void SO_Item::ClsSprites::Describe(TypeInfo<ClsSprites>& type) {
  type.Field("Bg", &ClsSprites::Bg)
      .Field("Fg", &ClsSprites::Fg)
      .Field("Item", &ClsSprites::Item)
      .Field("ItemShadow", &ClsSprites::ItemShadow)
      .Field("Icon", &ClsSprites::Icon);
}

// The read-only `Name` is bound to ItemName and so gives `_name`, not the asset's name.
// `Initialize` and `LoadData` are two names for one method.
void SO_Item::Describe(TypeInfo<SO_Item>& type) {
  type.Field("_clsKey", &SO_Item::_clsKey)
      .Field("_name", &SO_Item::_name)
      .Field("_title", &SO_Item::_title)
      .Field("_description", &SO_Item::_description)
      .Field("_state", &SO_Item::_state)
      .Field("_defaultState", &SO_Item::_defaultState)
      .Field("_clsSprites", &SO_Item::_clsSprites)
      .Field("_image", &SO_Item::_image)
      .Field("_icon", &SO_Item::_icon)
      .Field("_price", &SO_Item::_price)
      .Field("_count", &SO_Item::_count)
      .Field("_defaultCount", &SO_Item::_defaultCount)
      .Field("_onCollect", &SO_Item::_onCollect)
      .ReadOnly("Key", &SO_Item::Key)
      .ReadOnly("Name", &SO_Item::ItemName)
      .ReadOnly("Title", &SO_Item::Title)
      .ReadOnly("Description", &SO_Item::Description)
      .ReadOnly("State", &SO_Item::State)
      .ReadOnly("DefaultState", &SO_Item::DefaultState)
      .ReadOnly("clsSprites", &SO_Item::clsSprites)
      .ReadOnly("Image", &SO_Item::Image)
      .ReadOnly("Icon", &SO_Item::Icon)
      .ReadOnly("Price", &SO_Item::Price)
      .ReadOnly("Count", &SO_Item::Count)
      .ReadOnly("DefaultCount", &SO_Item::DefaultCount)
      .Operation("Initialize", &SO_Item::LoadData)
      .Operation("LoadData", &SO_Item::LoadData)
      .Operation("GetCountFromPrefs", &SO_Item::GetCountFromPrefs)
      .Operation("SaveData", &SO_Item::SaveData)
      .Operation("SetState", &SO_Item::SetState)
      .Operation("FillReferences", &SO_Item::FillReferences)
      .Operation("Collect", &SO_Item::Collect);
}

void SO_Item::FillReferences() {
  // A layer that is already set is kept, so a second run changes nothing more. Bg, Fg and
  // ItemShadow have no picture to fall back on and stay as they are.
  if (!_clsSprites.Item) _clsSprites.Item = _image;
  if (!_clsSprites.Icon) _clsSprites.Icon = _icon;
}

int SO_Item::GetCountFromPrefs() const {
  // The default counts only where nothing is stored: with `_defaultCount` 3, a new player gets 3,
  // while a stored 0 stays 0.
  const int count = Prefs::GetInt(_clsKey.Key, _defaultCount);
  ExtensionMethods::DebugLog(*this, fmt::format("GetCountFromPrefs(). count: {}", count), Colors::Grey);
  return count;
}

void SO_Item::LoadData() {
  // Overwrites the count in memory, so a change that SaveData has not stored is lost.
  _count = GetCountFromPrefs();
  ExtensionMethods::DebugLog(*this, fmt::format("LoadData(). _count: {}. Key: {}", _count, _clsKey.Key),
                             Colors::Grey);
}

void SO_Item::SaveData() const { Prefs::SetInt(_clsKey.Key, _count); }

void SO_Item::Collect(int amount) {
  // `Name()` is the asset's own name, so a new display name leaves the event as it was. An asset
  // named Coin collected with 5 logs Item_Coin_Collected_5.
  Analytics::LogEvent(fmt::format("Item_{}_Collected_{}", Name(), amount));
  _onCollect.InvokeGuarded(amount);
}

void SO_Reward::Describe(TypeInfo<SO_Reward>& type) {
  type.Field("_onCollect", &SO_Reward::_onCollect).Operation("AddAmount", &SO_Reward::AddAmount);
}

void SO_ItemsPack::ClsItem::Describe(TypeInfo<ClsItem>& type) {
  type.Field("SoItem", &ClsItem::SoItem).Field("Price", &ClsItem::Price).Field("Count", &ClsItem::Count);
}

void SO_ItemsPack::Describe(TypeInfo<SO_ItemsPack>& type) { type.Field("Items", &SO_ItemsPack::Items); }

}  // namespace zelmar
