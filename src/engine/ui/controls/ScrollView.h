#pragma once

#include "engine/reflection/Event.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {

/// Slides its content, by drag or wheel, within the content's parent. It glides on after a flick and
/// springs back from beyond the ends, in real time.
class ScrollView : public Widget, public DragListener, public WheelListener {
 public:
  static void Describe(TypeInfo<ScrollView>& type);

  UiRect& Viewport() const { return UiRect::Of(*content->Owner().Parent()); }

  /// From 0 at the left and at the bottom to 1 at the right and at the top. Setting it ends any glide.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float position) { ScrollTo(0, position); }
  void SetVerticalPosition(float position) { ScrollTo(1, position); }
  bool IsDragging() const { return m_Finger.has_value(); }

  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// Stretched along its parent to show which part of the content is in view.
  Ref<UiRect> thumb;
  /// Of the content, in canvas units per second.
  Vec2 velocity;
  /// The normalised position, at the end of each frame in which it changed.
  Event<Vec2> onValueChanged;

 protected:
  // Overrides call these.
  void OnLateFrame() override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  /// How far the content can travel.
  Vec2 Range() const;
  /// How far the viewport's bottom left corner is from the content's: from zero to the range.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  void ScrollTo(int axis, float position);
  void Glide(float seconds);
  void ShowThumb();

  std::optional<int> m_Finger;
  Vec2 m_GrabPoint, m_GrabOffset;
  Vec2 m_LastOffset, m_LastRange{-1};
};

}  // namespace zelmar
