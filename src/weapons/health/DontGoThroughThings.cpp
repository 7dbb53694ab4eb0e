/*
 * Casts a ray along each frame's movement, so that a fast object cannot skip a thin obstacle
 * between two frames.
 */
#include "weapons/health/DontGoThroughThings.h"

#include "engine/physics/Casts.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"

namespace zelmar {

void DontGoThroughThings::Bounds::Describe(TypeInfo<Bounds>& type) {
  type.Field("center", &Bounds::center).Field("size", &Bounds::size);
}

void DontGoThroughThings::Describe(TypeInfo<DontGoThroughThings>& type) {
  type.Field("bounds", &DontGoThroughThings::bounds)
      .Field("DontGoThroughLayerMask", &DontGoThroughThings::DontGoThroughLayerMask)
      .Operation("ForgetPreviousPosition", &DontGoThroughThings::ForgetPreviousPosition)
      .Operation("ResetFnc", &DontGoThroughThings::ResetFnc);
}

void DontGoThroughThings::OnCreate() {
  m_BoundsMinSize = std::min({bounds.size.x, bounds.size.y, bounds.size.z});
  // Its own layer is left out, or the ray could hit the object itself; others on that layer can be
  // crossed.
  DontGoThroughLayerMask = DontGoThroughLayerMask & ~LayerMask::Only(Owner().Layer());
}

void DontGoThroughThings::ForgetPreviousPosition() { m_PreviousPosition = Owner().Position(); }

void DontGoThroughThings::OnFrame() {
  const Vec3 moved = Owner().Position() - m_PreviousPosition;
  if (const auto hit = RayCast({m_PreviousPosition, moved}, Length(moved), DontGoThroughLayerMask)) {
    // With a smallest side of 2, a move along +z from 0 to 50 through a wall at 30 ends at 29.
    Owner().SetPosition(hit->point - Normalized(moved) * (m_BoundsMinSize / 2));
  }
  // Follows the correction, so the next ray starts in front of the surface and not beyond it.
  ForgetPreviousPosition();
}

void DontGoThroughThings::ResetFnc() {
  ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey);
  ForgetPreviousPosition();
}

}  // namespace zelmar
