#pragma once

#include "progress/items/SO_ItemsPack.h"

namespace zelmar {

/// A loot chest, which can be collected once. The asset's name is the preference that remembers it.
class SO_Chest : public DataAsset {
 public:
  using ClsItem = PackEntry<SO_Item>;
  static void Describe(TypeInfo<SO_Chest>& type);

  bool IsCollected() const;
  const List<ClsItem>& Items() const { return _items; }
  /// Only marks the chest; its cards grant the items.
  void Collect();
  void LogEventTestDeletable() const;

  List<ClsItem> _items;
};

}  // namespace zelmar
