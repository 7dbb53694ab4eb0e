#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Camera;

/// The cameras that draw over the main one.
class OverlayCamerasManager : public Component {
 public:
  static void Describe(TypeInfo<OverlayCamerasManager>& type);

  /// The first that is active, or else the first; unset when there are none.
  Ref<Camera> GetCamera();

  static inline Ref<OverlayCamerasManager> Instance;

  List<Ref<Camera>> _overlayCameras;
  /// How many there were when last asked.
  int length = 0;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace zelmar
