#include "missions/player/PlayerGroundGuide.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void PlayerGroundGuide::Describe(TypeInfo<PlayerGroundGuide>& type) {
  type.Field("_tPlayer", &PlayerGroundGuide::_tPlayer)
      .Field("_positionOffsetFromPlayer", &PlayerGroundGuide::_positionOffsetFromPlayer);
}

void PlayerGroundGuide::OnFrame() {
  const Vec3 offset = ProjectOnPlane(_tPlayer->ToWorldDirection(_positionOffsetFromPlayer), kUp);
  Owner().SetPose(_tPlayer->Position() + offset, Euler(0, _tPlayer->EulerAngles().y, 0));
}

}  // namespace zelmar
