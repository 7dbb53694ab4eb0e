/*
 * Counts the fingers that went down while the control was usable, and turns that count, the hover
 * flag and the time of the last release into a tint, a shift and a zoom. Affect is const and works
 * its result out afresh on each call, so no animation state has to be advanced.
 */
#include "engine/ui/controls/Control.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"

namespace zelmar {
namespace {

constexpr float kReboundSeconds = 0.14f;
constexpr Color kHoverTint{1.14f, 1.14f, 1.14f};
constexpr float kDisabledSaturation = 0.15f;

}  // namespace

void Control::Describe(TypeInfo<Control>& type) {
  type.Base<Widget>()
      .Field("interactable", &Control::interactable)
      .Field("pressedScale", &Control::pressedScale)
      .Field("pressedTint", &Control::pressedTint)
      .Field("disabledTint", &Control::disabledTint);
}

bool Control::IsUsable() const {
  if (!interactable || !IsRunning()) return false;
  for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

// Only the control's own switch greys it out: groups lock whole screens while they fade.
void Control::Affect(Appearance& appearance) const {
  if (!interactable) {
    appearance.tint = appearance.tint * disabledTint;
    if (disabledTint != kWhite) appearance.saturation = kDisabledSaturation;
    return;
  }
  // 1 while held, then easing to 0 over 0.14 s after the last finger lifts. The release time
  // starts at minus infinity, so an untouched control shows no rebound.
  const float press = IsPressed() ? 1 : SmoothStep(1, 0, (Time::RealNow() - m_ReleasedAt) / kReboundSeconds);
  const bool lit = m_Hovered && pressedTint != kWhite;
  appearance.tint = appearance.tint * Lerp(lit ? kHoverTint : kWhite, pressedTint, press);
  if (press == 0) return;

  const float scale = Lerp(1, pressedScale, press);
  const Vec3 center = Owner().ToWorldPoint(Vec3(GetRect().Area().Center(), 0));
  // Keeps the centre in place while the rest shrinks towards it: with centre x 200, zoom 1 and
  // scale 0.95 the shift is 10, and 200 * 0.95 + 10 is 200 again. It needs the old zoom, so it
  // comes before the zoom changes.
  appearance.shift += center * (1 - scale) * appearance.zoom;
  appearance.zoom *= scale;
}

void Control::OnDisable() {
  m_Fingers = 0;
  m_Hovered = false;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (IsUsable()) ++m_Fingers;
}

void Control::OnPointerUp(const PointerEvent&) {
  // A finger that came down while the control was unusable was never counted, so its release must
  // not take the count below zero. With two fingers down, only the second release starts the
  // rebound.
  if (m_Fingers > 0 && --m_Fingers == 0) m_ReleasedAt = Time::RealNow();
}

}  // namespace zelmar
