#pragma once

#include "progress/items/SO_Item.h"

namespace zelmar {

/// So many of one item.
template <class Item>
struct PackEntry {
  static void Describe(TypeInfo<PackEntry>& type) {
    type.Field("SoItem", &PackEntry::SoItem).Field("Count", &PackEntry::Count);
  }

  Ref<Item> SoItem;
  int Count = 0;
};

/// Base of the lists of items.
class SO_ItemsPack : public DataAsset {};

}  // namespace zelmar
