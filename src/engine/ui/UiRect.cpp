/*
 * Turns anchors, pivot, position and extra size into an object's local position, and works out
 * pending layout when it is read. Setters that change the shape go through `Reshape`, which marks
 * the layout stale, places the object and then its children. `Place` remembers in `m_PlacedAt`
 * where it put the object, so a later move of the object itself shows up as `Displacement`. Reads
 * of size, area and position call `Settle` first, while `ParentArea` and the `Current` functions
 * take the values as they stand.
 */
#include "engine/ui/UiRect.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace zelmar {

void UiRect::Describe(TypeInfo<UiRect>& type) {
  type.Order(kEngineOrder)
      .Transient("anchor", &UiRect::GetAnchors, &UiRect::AnchorTo)
      .Property("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin)
      .Property("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax)
      .Property("pivot", &UiRect::Pivot, &UiRect::SetPivot)
      .Property("position", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
      .Property("size", &UiRect::ExtraSize, &UiRect::SetExtraSize)
      .Transient("width", &UiRect::ExtraWidth, &UiRect::SetExtraWidth)
      .Transient("height", &UiRect::ExtraHeight, &UiRect::SetExtraHeight)
      .Transient("margin", &UiRect::Margins, &UiRect::SetMargins)
      .Property("fit", &UiRect::GetFit, &UiRect::SetFit)
      .Field("grow", &UiRect::grow)
      .Field("ignoreLayout", &UiRect::ignoreLayout)
      .ReadOnly("area", &UiRect::Area);
}

UiRect* UiRect::On(const SceneObject& object) {
  const Type& type = TypeOf<UiRect>();
  for (const auto& component : object.Components()) {
    // Comparing for the exact type is enough because `UiRect` is final.
    if (&component->ReflectedType() == &type) return static_cast<UiRect*>(component.get());
  }
  return nullptr;
}

UiRect& UiRect::Of(SceneObject& object) {
  if (UiRect* rect = On(object)) return *rect;
  // Read before the rectangle exists, since `AnchorTo` moves the object. It returns below as an
  // offset from the parent's middle.
  const Vec2 position = object.LocalPosition();
  UiRect& rect = *object.AddComponent<UiRect>();
  rect.AnchorTo({Vec2(0), Vec2(1)});
  rect.SetAnchoredPosition(position);
  return rect;
}

void UiRect::SetAnchors(Anchors anchors) {
  if (std::exchange(m_Anchors, anchors) != anchors) Reshape();
}

void UiRect::AnchorTo(Anchors anchors) {
  m_Anchors = anchors;
  m_Pivot = (anchors.min + anchors.max) * 0.5f;
  for (int axis = 0; axis < 2; ++axis) {
    // Anchors (0, 0) to (1, 0) stretch x only: the width becomes the parent's, while y keeps its
    // size and position.
    if (anchors.min[axis] != anchors.max[axis]) m_ExtraSize[axis] = m_Position[axis] = 0;
  }
  Reshape();
}

void UiRect::SetPivot(Vec2 pivot) {
  if (std::exchange(m_Pivot, pivot) != pivot) Reshape();
}

Vec2 UiRect::AnchoredPosition() const {
  Settle();
  return m_Position + Displacement();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  m_Position = position;
  // Makes the displacement zero, so that `Place` adds nothing: an object moved by 5 and then set
  // to 10 ends at 10, not 15.
  m_PlacedAt = Owner().LocalPosition();
  // Children need no new places, because the area is measured from the pivot and has not changed.
  Place();
}

Vec2 UiRect::ExtraSize() const {
  Settle();
  return m_ExtraSize;
}

void UiRect::SetExtraSize(Vec2 size) {
  if (std::exchange(m_ExtraSize, size) != size) Reshape();
}

Insets UiRect::Margins() const {
  const Vec2 position = AnchoredPosition();
  return {position - m_ExtraSize * m_Pivot, -position - m_ExtraSize * (1.0f - m_Pivot)};
}

void UiRect::SetMargins(Insets margins) {
  for (int axis = 0; axis < 2; ++axis) {
    if (m_Anchors.min[axis] == m_Anchors.max[axis]) continue;
    // Margins of 20 and 10 give an extra size of -30 and, with the pivot at 0.5, a position of 20
    // - 15 = 5.
    m_ExtraSize[axis] = -margins.Total()[axis];
    m_Position[axis] = margins.min[axis] + m_ExtraSize[axis] * m_Pivot[axis];
    // Drops a pending move on this axis only; on the others `Place` still takes it in.
    m_PlacedAt[axis] = Owner().LocalPosition()[axis];
  }
  Reshape();
}

Vec2 UiRect::Size() const {
  Settle();
  return CurrentSize();
}

void UiRect::SetSize(Vec2 size) {
  // The inverse of `CurrentSize`: with a parent 400 wide and anchors at 0.25 and 0.75, a width of
  // 250 is stored as 50.
  SetExtraSize(size - ParentArea().Size() * (m_Anchors.max - m_Anchors.min));
}

void UiRect::SetLength(int axis, float length) {
  Vec2 extra = m_ExtraSize;
  extra[axis] = length - (ParentArea().Size() * (m_Anchors.max - m_Anchors.min))[axis];
  SetExtraSize(extra);
}

Rect UiRect::Area() const {
  Settle();
  return CurrentArea();
}

void UiRect::CopyFrom(const UiRect& other) {
  SetAnchors(other.m_Anchors);
  SetPivot(other.m_Pivot);
  SetExtraSize(other.ExtraSize());
  SetAnchoredPosition(other.AnchoredPosition());
  Owner().SetLocalRotation(other.Owner().LocalRotation());
  Owner().SetLocalScale(other.Owner().LocalScale());
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixels) const {
  Settle();
  const Canvas* canvas = Canvas::RootOf(Owner());
  return canvas ? canvas->ScreenToLocal(pixels, Owner()) : std::nullopt;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixels, const Camera* camera) const {
  Settle();
  return Canvas::ScreenToLocal(pixels, Owner(), camera);
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
  Settle();
  const Vec3 world = Owner().ToWorldPoint(Vec3(local, 0));
  const Canvas* canvas = Canvas::RootOf(Owner());
  return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

bool UiRect::ContainsScreenPoint(Vec2 pixels) const {
  const std::optional<Vec2> local = ScreenToLocal(pixels);
  // `ScreenToLocal` has just settled the layout, so the current area is up to date.
  return local && CurrentArea().Contains(*local);
}

void UiRect::SetFit(Fit fit) {
  m_Fit = fit;
  // A rectangle outside the scene joins in `OnCreate` instead.
  if (fit != Fit::None && Owner().IsInScene()) JoinLayoutPass();
  InvalidateLayout();
}

void UiRect::InvalidateLayout() {
  m_LayoutStale = true;
  UiRect* parent = ParentRect();
  // Climbs only through parents with a group, whose arrangement may depend on this rectangle.
  if (parent && parent->m_Group) parent->InvalidateLayout();
}

void UiRect::Settle() const {
  // Reads made during the layout see it as it stands instead of starting it again.
  if (m_LayingOut) return;
  // Parents go first because their groups may still resize this rectangle.
  if (const UiRect* parent = ParentRect()) parent->Settle();
  // The layout is a cache of what the settings imply, so reading may fill it.
  const_cast<UiRect*>(this)->UpdateLayout();
}

void UiRect::OnCreate() {
  Owner().AddWatcher(*this);
  if (m_Fit != Fit::None) JoinLayoutPass();
  Adopt();
}

void UiRect::OnDestroy() { Owner().RemoveWatcher(*this); }

void UiRect::OnRearranged() {
  if (m_PlacedIn != Owner().Parent()) Adopt();
}

UiRect* UiRect::ParentRect() const {
  for (SceneObject* above = Owner().Parent().Get(); above; above = above->Parent().Get()) {
    if (UiRect* rect = On(*above)) return rect;
  }
  return nullptr;
}

Rect UiRect::ParentArea() const {
  const UiRect* parent = ParentRect();
  return parent ? parent->CurrentArea() : Rect{};
}

Vec2 UiRect::CurrentSize() const {
  // Gives the same result as below, without climbing through the ancestors' sizes.
  if (m_Anchors.min == m_Anchors.max) return m_ExtraSize;
  return m_ExtraSize + ParentArea().Size() * (m_Anchors.max - m_Anchors.min);
}

Rect UiRect::CurrentArea() const {
  const Vec2 size = CurrentSize();
  // A width of 100 with the pivot at 0.25 reaches from -25 to 75.
  return {-size * m_Pivot, size * (1.0f - m_Pivot)};
}

Vec2 UiRect::AnchorPoint() const {
  const Rect parent = ParentArea();
  return parent.min + parent.Size() * glm::mix(m_Anchors.min, m_Anchors.max, m_Pivot);
}

void UiRect::Place() {
  // Must come before `m_PlacedAt` is overwritten, or a move made directly on the object would be
  // lost.
  m_Position += Displacement();
  m_PlacedAt = AnchorPoint() + m_Position;
  m_PlacedIn = Owner().Parent();
  Owner().SetLocalPosition(Vec3(m_PlacedAt, Owner().LocalPosition().z));
}

// An object that was given a place under its new parent stays there; any other keeps its anchored position.
void UiRect::Adopt() {
  if (m_PlacedIn != Owner().Parent() && Displacement() != Vec2(0)) {
    m_PlacedAt = Owner().LocalPosition();
    // Measured from the new parent's anchor point; with `m_PlacedAt` already renewed, `Place` does
    // not add the move twice.
    m_Position = m_PlacedAt - AnchorPoint();
  }
  Reshape();
}

void UiRect::Reshape() {
  InvalidateLayout();
  Place();
  // Comes last, as the children's anchor points follow from this rectangle's area.
  PlaceChildren(Owner());
}

void UiRect::PlaceChildren(const SceneObject& object) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    UiRect* rect = On(child);
    if (!rect) {
      // Looks through objects without a rectangle, just as `ParentRect` does on the way up.
      PlaceChildren(child);
    } else if (rect->m_Anchors.min == rect->m_Anchors.max) {
      // Its size does not depend on the parent, so its own children can stay as they are.
      rect->Place();
    } else {
      rect->Reshape();
    }
  }
}

void UiRect::JoinLayoutPass() {
  // The flag keeps a rectangle from being added twice.
  if (!std::exchange(m_InLayoutPass, true)) Ui::Get().Add(*this);
}

void UiRect::UpdateLayout() {
  if (m_LayingOut || (!m_Group && m_Fit == Fit::None)) return;
  // The version reveals changes in the hierarchy that nobody reported through `InvalidateLayout`.
  if (!m_LayoutStale && m_LaidOutVersion == Owner().HierarchyVersion()) return;

  m_LayingOut = true;
  Guard(this, "layout", [this] {
    for (const Ref<Widget>& widget : Owner().GetComponents<Widget>()) {
      // Fitting precedes arranging, so the group works with the fitted size. If several widgets
      // report a size, the last one wins.
      if (const std::optional<Vec2> size = widget->ContentSize()) FitTo(*size);
    }
    if (m_Group) m_Group->Arrange();
  });
  // Cleared only now, because `FitTo` itself marks the layout stale through `Reshape`.
  m_LayingOut = m_LayoutStale = false;
  m_LaidOutVersion = Owner().HierarchyVersion();
}

void UiRect::FitTo(Vec2 contentSize) {
  // `SetWidth` subtracts the span of the anchors, so the content size is met on a stretched side
  // too.
  if (m_Fit == Fit::Width || m_Fit == Fit::Both) SetWidth(contentSize.x);
  if (m_Fit == Fit::Height || m_Fit == Fit::Both) SetHeight(contentSize.y);
}

}  // namespace zelmar
