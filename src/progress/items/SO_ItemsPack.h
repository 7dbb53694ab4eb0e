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

/// One item of a list, with a price for designers; what is charged is the item's own `_price`.
template <class Item>
struct PricedEntry {
  static void Describe(TypeInfo<PricedEntry>& type) {
    type.Field("SoItem", &PricedEntry::SoItem).Field("Price", &PricedEntry::Price);
  }

  Ref<Item> SoItem;
  int Price = 0;
};

/// Base of the lists of items.
class SO_ItemsPack : public DataAsset {
 public:
  struct ClsItem {
    static void Describe(TypeInfo<ClsItem>& type);

    Ref<SO_Item> SoItem;
    int Price = 0;
    int Count = 0;
  };

  static void Describe(TypeInfo<SO_ItemsPack>& type);

  /// A plain list that nothing reads; the two kinds of pack keep their own.
  List<ClsItem> Items;
};

}  // namespace zelmar
