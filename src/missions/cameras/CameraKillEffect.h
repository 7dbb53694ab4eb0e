#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Lets a camera that rides on a missile or a target stay behind for a moment, to watch the kill.
class CameraKillEffect : public Component {
 public:
  static void Describe(TypeInfo<CameraKillEffect>& type);

  void LeaveParentAndDestroyCamera();

 private:
  void DestroyCamera();
};

}  // namespace zelmar
