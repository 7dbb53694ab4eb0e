#pragma once

#include <optional>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Anchors.h"

namespace zelmar {

class Camera;
class LayoutGroup;

/// Which sides of a rectangle follow the size of its text or layout group.
enum class Fit { None, Width, Height, Both };

/// An object's rectangle on a canvas. The object sits at the pivot: the rectangle places the object, and
/// moving the object moves the rectangle. Whatever is read here is up to date, pending layout included.
class UiRect final : public Component, private PoseWatcher {
 public:
  static void Describe(TypeInfo<UiRect>& type);

  /// Null when the object has none.
  static UiRect* On(const SceneObject& object);
  /// An object that has none is given one that fills its parent.
  static UiRect& Of(SceneObject& object);

  Anchors GetAnchors() const { return m_Anchors; }
  void SetAnchors(Anchors anchors);
  /// Also puts the pivot at the same place, and makes a stretched side as long as the parent's.
  void AnchorTo(Anchors anchors);
  Vec2 AnchorMin() const { return m_Anchors.min; }
  Vec2 AnchorMax() const { return m_Anchors.max; }
  void SetAnchorMin(Vec2 min) { SetAnchors({min, m_Anchors.max}); }
  void SetAnchorMax(Vec2 max) { SetAnchors({m_Anchors.min, max}); }
  Vec2 Pivot() const { return m_Pivot; }
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// What the rectangle measures beyond the span of its anchors: simply its size when they meet.
  Vec2 ExtraSize() const;
  void SetExtraSize(Vec2 size);
  /// From the anchors inward to the edges. Setting them changes only the stretched sides.
  Insets Margins() const;
  void SetMargins(Insets margins);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  void SetLength(int axis, float length);
  /// In the object's own space, whose origin is the pivot.
  Rect Area() const;
  /// Takes over anchors, pivot, position, size, rotation and scale.
  void CopyFrom(const UiRect& other);

  /// Pixels to the object's own space; nothing when the point misses the plane of a world canvas.
  std::optional<Vec2> ScreenToLocal(Vec2 pixels) const;
  /// The same through a given camera; without one, as on a screen canvas.
  std::optional<Vec2> ScreenToLocal(Vec2 pixels, const Camera* camera) const;
  Vec2 LocalToScreen(Vec2 local) const;
  bool ContainsScreenPoint(Vec2 pixels) const;

  Fit GetFit() const { return m_Fit; }
  void SetFit(Fit fit);
  /// Has the layout that depends on this rectangle's content worked out again before it is next read.
  void InvalidateLayout();
  /// Brings the layout of this rectangle and its ancestors up to date.
  void Settle() const;

  /// In a row or column, this rectangle's share of the length that the others leave; 0 keeps its own.
  float grow = 0;
  bool ignoreLayout = false;

 private:
  friend class LayoutGroup;

  void OnCreate() override;
  void OnDestroy() override;
  void OnPoseChanged() override {}
  void OnRearranged() override;

  float ExtraWidth() const { return ExtraSize().x; }
  float ExtraHeight() const { return ExtraSize().y; }
  void SetExtraWidth(float width) { SetExtraSize({width, m_ExtraSize.y}); }
  void SetExtraHeight(float height) { SetExtraSize({m_ExtraSize.x, height}); }

  UiRect* ParentRect() const;
  // These take the layout as it stands.
  Rect ParentArea() const;
  Vec2 CurrentSize() const;
  Rect CurrentArea() const;
  Vec2 AnchorPoint() const;
  /// How far the object has been moved since it was last placed.
  Vec2 Displacement() const { return Vec2(Owner().LocalPosition()) - m_PlacedAt; }

  void Place();
  void Adopt();
  void Reshape();
  static void PlaceChildren(const SceneObject& object);
  void JoinLayoutPass();
  void UpdateLayout();
  void FitTo(Vec2 contentSize);

  Anchors m_Anchors;
  Vec2 m_Pivot{0.5f};
  Vec2 m_Position;
  Vec2 m_ExtraSize{100};
  Vec2 m_PlacedAt;
  Ref<SceneObject> m_PlacedIn;

  Fit m_Fit = Fit::None;
  /// The running group on this object.
  LayoutGroup* m_Group = nullptr;
  std::uint32_t m_LaidOutVersion = 0;
  bool m_LayoutStale = true;
  bool m_LayingOut = false;
  bool m_InLayoutPass = false;
};

}  // namespace zelmar
