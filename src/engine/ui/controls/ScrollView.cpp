/*
 * Moves the content by an offset that runs from zero to Range on each axis. Drags, the wheel and
 * the position setters change the offset directly; OnLateFrame then either measures the drag's
 * velocity or lets the content glide and spring back. The same step compares offset and range with
 * those it last saw, and only on a difference moves the thumb and raises onValueChanged. Velocity
 * is the content's, so its sign is opposite to the offset's.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

constexpr float kUnitsPerNotch = 90;
/// The share of its speed that a glide keeps after a second.
constexpr float kGlideRetention = 0.1f;
constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = 0.05f;
constexpr float kSpringSeconds = 0.1f;
/// The share of the finger's motion that the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;
constexpr float kVelocityTrackingPerSecond = 14;

}  // namespace

void ScrollView::Describe(TypeInfo<ScrollView>& type) {
  type.Base<Widget>()
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("thumb", &ScrollView::thumb)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Transient("horizontalPosition", &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition)
      .Transient("verticalPosition", &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range(), offset = Offset();
  // An axis with no room to travel reads as its starting end: 0 for the left, 1 for the top.
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetHorizontalPosition(position.x);
  SetVerticalPosition(position.y);
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (IsDragging()) {
    // Blends towards the measured speed, so that one uneven frame does not decide the flick. From
    // rest, an offset going from 100 to 94 in 0.02 s measures 300, of which 0.02 * 14 = 0.28 is
    // taken: 84.
    velocity = Lerp(velocity, (m_LastOffset - Offset()) / seconds, seconds * kVelocityTrackingPerSecond);
  } else {
    Glide(seconds);
  }

  // The last range starts at -1, which no real range can be, so the first pass always reports.
  // Both values are stored before the event goes out, so a listener that scrolls is noticed on the
  // next frame.
  if (Offset() == m_LastOffset && Range() == m_LastRange) return;
  m_LastOffset = Offset();
  m_LastRange = Range();
  if (thumb) ShowThumb();
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::OnDisable() {
  m_Finger.reset();
  velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Where the finger was before this event's motion, so that this motion counts in the first
  // offset that OnDrag works out.
  const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position - event.delta);
  if (IsDragging() || !point) return;
  m_Finger = event.finger;
  m_GrabPoint = *point;
  m_GrabOffset = Offset();
  velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position);
  if (m_Finger != event.finger || !point) return;
  const Vec2 wanted = m_GrabOffset + m_GrabPoint - *point;
  // Inside the range both ends of the blend are equal and the content follows the finger exactly.
  // With a range of 200, a wanted 300 gives 200 + 0.35 * 100 = 235.
  SetOffset(Lerp(glm::clamp(wanted, Vec2(0), Range()), wanted, kOverdrag));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (m_Finger == event.finger) m_Finger.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
  // Without vertical scrolling a plain wheel works the horizontal axis: one notch of +1 moves the
  // offset 90 units to the left.
  if (!vertical) notches.x -= notches.y;
  velocity = {};
  SetOffset(glm::clamp(Offset() + notches * kUnitsPerNotch, Vec2(0), Range()));
}

Vec2 ScrollView::Range() const { return glm::max(content->Size() - Viewport().Size(), 0.0f); }

// Content smaller than the viewport counts as grown to its size about the pivot.
Vec2 ScrollView::Offset() const {
  const Vec2 size = glm::max(content->Size(), Viewport().Size());
  // The bracket is the content's lower left corner in its parent. With the viewport's corner at 0,
  // a height of 400, a pivot of 0.5 and a local y of 150, the corner is at -50 and the offset is
  // 50.
  return Viewport().Area().min - (Vec2(content->Owner().LocalPosition()) - size * content->Pivot());
}

void ScrollView::SetOffset(Vec2 offset) {
  // The content moves against the offset, hence old minus new. Axes is 0 for a locked axis, which
  // therefore stays put.
  content->SetAnchoredPosition(content->AnchoredPosition() + (Offset() - offset) * Axes());
}

void ScrollView::ScrollTo(int axis, float position) {
  Vec2 offset = Offset();
  offset[axis] = position * Range()[axis];
  SetOffset(offset);
  velocity[axis] = 0;
}

void ScrollView::Glide(float seconds) {
  const Vec2 before = Offset(), range = Range();
  Vec2 offset = before;
  velocity *= Axes();
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    const float nearest = Clamp(offset[axis], 0, range[axis]);
    float speed = -velocity[axis];
    // Beyond an end the spring takes over, with whatever speed the glide had when it ran past.
    if (std::abs(offset[axis] - nearest) > kRestingDistance) {
      offset[axis] = SmoothDamp(offset[axis], nearest, speed, kSpringSeconds, seconds);
    } else {
      // The power makes the slowing independent of the frame rate: 0.1 of the speed is left after
      // one second, about 0.32 after half a second.
      speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(kGlideRetention, seconds) : 0;
      offset[axis] += speed * seconds;
    }
    velocity[axis] = -speed;
  }
  if (offset != before) SetOffset(offset);
}

void ScrollView::ShowThumb() {
  const int axis = vertical ? 1 : 0;
  const float view = Viewport().Size()[axis], range = Range()[axis], offset = Offset()[axis];
  Anchors anchors{Vec2(0), Vec2(1)};
  anchors.min[axis] = InverseLerp(0, view + range, offset);
  // With a view of 300, a range of 700 and an offset of 350 the thumb spans 0.35 to 0.65. When
  // there is nothing to scroll it shrinks to no length.
  anchors.max[axis] = range > 0 ? InverseLerp(0, view + range, offset + view) : anchors.min[axis];
  thumb->SetAnchors(anchors);
}

}  // namespace zelmar
