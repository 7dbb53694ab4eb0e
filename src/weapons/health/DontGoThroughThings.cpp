#include "weapons/health/DontGoThroughThings.h"

#include "engine/physics/Casts.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"

namespace zelmar {

void DontGoThroughThings::Describe(TypeInfo<DontGoThroughThings>& type) {
  type.Field("size", &DontGoThroughThings::size)
      .Field("DontGoThroughLayerMask", &DontGoThroughThings::DontGoThroughLayerMask)
      .Operation("ForgetPreviousPosition", &DontGoThroughThings::ForgetPreviousPosition)
      .Operation("ResetFnc", &DontGoThroughThings::ResetFnc);
}

void DontGoThroughThings::OnCreate() {
  DontGoThroughLayerMask = DontGoThroughLayerMask & ~LayerMask::Only(Owner().Layer());
}

void DontGoThroughThings::ForgetPreviousPosition() { m_PreviousPosition = Owner().Position(); }

void DontGoThroughThings::OnFrame() {
  const Vec3 moved = Owner().Position() - m_PreviousPosition;
  if (const auto hit = RayCast({m_PreviousPosition, moved}, Length(moved), DontGoThroughLayerMask)) {
    const float clearance = std::min({size.x, size.y, size.z}) / 2;
    Owner().SetPosition(hit->point - Normalized(moved) * clearance);
  }
  ForgetPreviousPosition();
}

void DontGoThroughThings::ResetFnc() {
  ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey);
  ForgetPreviousPosition();
}

}  // namespace zelmar
