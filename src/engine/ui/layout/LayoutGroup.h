#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace zelmar {

/// Places the rectangles of its object's active children. They end up anchored to its top left corner.
class LayoutGroup : public Widget {
 public:
  static void Describe(TypeInfo<LayoutGroup>& type);

  /// The room that the children and the padding need.
  Vec2 PreferredSize() const;
  std::optional<Vec2> ContentSize() const override { return PreferredSize(); }

  // After changing a setting during play, call `GetRect().InvalidateLayout()`.
  Insets padding;
  Alignment align;

 protected:
  using Items = std::vector<UiRect*>;

  /// The size of the rectangle inside the padding.
  Vec2 Room() const;
  /// `offset` runs right and down from the top left of the room to that of the item.
  void Put(UiRect& item, Vec2 offset) const;
  /// The offset at which the alignment puts something of that size.
  Vec2 AlignedOffset(Vec2 size) const;

 private:
  friend class UiRect;

  /// May size the items. Leaves out the padding.
  virtual Vec2 Measure(const Items& items) const = 0;
  virtual void Distribute(const Items& items) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  Items CollectItems() const;
  void Arrange() const { Distribute(CollectItems()); }
};

}  // namespace zelmar
