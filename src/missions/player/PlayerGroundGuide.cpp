/*
 * Sets its object's pose from the player's every frame, taking over heading but neither pitch nor
 * roll. FollowGround is a separate, registered operation that OnFrame does not call.
 */
#include "missions/player/PlayerGroundGuide.h"

#include "engine/physics/Casts.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void PlayerGroundGuide::Describe(TypeInfo<PlayerGroundGuide>& type) {
  type.Field("_tPlayer", &PlayerGroundGuide::_tPlayer)
      .Field("_positionOffsetFromPlayer", &PlayerGroundGuide::_positionOffsetFromPlayer)
      .Field("_distanceToCheckGround", &PlayerGroundGuide::_distanceToCheckGround)
      .Field("_distanceToPositionFromGround", &PlayerGroundGuide::_distanceToPositionFromGround)
      .Field("_groundLayer", &PlayerGroundGuide::_groundLayer)
      .Operation("FollowGround", &PlayerGroundGuide::FollowGround);
}

void PlayerGroundGuide::FollowGround() {
  // Without a hit in range on the ground layer, the object stays put. A hit at height 120 puts it
  // at 520 by default.
  const auto ground = RayCast({Owner().Position(), -kUp}, _distanceToCheckGround, _groundLayer);
  if (ground) Owner().SetPosition(ground->point + kUp * _distanceToPositionFromGround);
}

void PlayerGroundGuide::OnFrame() {
  // Flattening shortens the offset as the jet pitches: the default 5 becomes 2.5 at 60 degrees.
  const Vec3 offset = ProjectOnPlane(_tPlayer->ToWorldDirection(_positionOffsetFromPlayer), kUp);
  Owner().SetPose(_tPlayer->Position() + offset, Euler(0, _tPlayer->EulerAngles().y, 0));
}

}  // namespace zelmar
