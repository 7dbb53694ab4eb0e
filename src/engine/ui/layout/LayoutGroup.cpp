/*
 * Links a group to its rectangle and gives subclasses the arithmetic for placing items.
 * `CollectItems` gathers the children in order and feeds both `Measure` and `Distribute`; it also
 * re-anchors them, so even asking for the preferred size changes the children.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {
constexpr Vec2 kTopLeft(0, 1);
}

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
  type.Base<Widget>().Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

Vec2 LayoutGroup::PreferredSize() const { return Measure(CollectItems()) + padding.Total(); }

Vec2 LayoutGroup::Room() const { return GetRect().Size() - padding.Total(); }

void LayoutGroup::Put(UiRect& item, Vec2 offset) const {
  const Vec2 topLeft(padding.min.x + offset.x, -padding.max.y - offset.y);
  // The anchored position is that of the pivot: a centred pivot on a 40 by 20 item adds (20, -10).
  // The item must therefore have its final size before this call.
  item.SetAnchoredPosition(topLeft + item.Size() * (item.Pivot() - kTopLeft));
}

Vec2 LayoutGroup::AlignedOffset(Vec2 size) const {
  // Offsets run downward, so an alignment of 1, the top, must give 0.
  return (Room() - size) * Vec2(align.at.x, 1 - align.at.y);
}

void LayoutGroup::OnEnable() {
  GetRect().m_Group = this;
  GetRect().JoinLayoutPass();
  GetRect().InvalidateLayout();
}

void LayoutGroup::OnDisable() {
  if (UiRect* rect = UiRect::On(Owner())) rect->m_Group = nullptr;
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
  Items items;
  for (const Ref<SceneObject>& child : Owner().Children()) {
    UiRect* rect = UiRect::On(*child);
    if (!rect || !child->IsActive() || rect->ignoreLayout) continue;
    rect->SetAnchors({kTopLeft, kTopLeft});
    items.push_back(rect);
  }
  return items;
}

}  // namespace zelmar
