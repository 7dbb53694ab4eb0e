/*
 * Lines items up along one axis. `Measure` adds up the fixed lengths and the gaps, and
 * `Distribute` shares what is left among the growing items.
 */
#include "engine/ui/layout/StackLayout.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void StackLayout::Describe(TypeInfo<StackLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("vertical", &StackLayout::vertical)
      .Field("spacing", &StackLayout::spacing)
      .Field("stretch", &StackLayout::stretch);
}

Vec2 StackLayout::Measure(const Items& items) const {
  Vec2 total;
  for (UiRect* item : items) {
    // First, because the height of wrapped text follows from its width.
    if (stretch) item->SetLength(Across(), Room()[Across()]);
    const Vec2 size = item->Size();
    // A growing item adds only its gap, as its length comes from the spare room.
    if (item->grow == 0) total[Along()] += size[Along()];
    if (item != items.front()) total[Along()] += spacing;
    total[Across()] = std::max(total[Across()], size[Across()]);
  }
  return total;
}

void StackLayout::Distribute(const Items& items) const {
  // Also applies `stretch`, so the sizes across are settled before any length along is set.
  const Vec2 needed = Measure(items);
  const float spare = std::max(Room()[Along()] - needed[Along()], 0.0f);
  float shares = 0;
  for (const UiRect* item : items) shares += item->grow;

  float next = shares > 0 ? 0 : AlignedOffset(needed)[Along()];
  for (UiRect* item : items) {
    // In a room of 270 with a spacing of 10, a fixed item of 50 leaves 200; grows of 1 and 3 get
    // 50 and 150.
    if (item->grow > 0) item->SetLength(Along(), spare * item->grow / shares);
    const Vec2 size = item->Size();
    Vec2 offset = AlignedOffset(size);
    offset[Along()] = next;
    Put(*item, offset);
    next += size[Along()] + spacing;
  }
}

}  // namespace zelmar
