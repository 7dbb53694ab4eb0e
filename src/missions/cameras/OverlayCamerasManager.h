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

// The two ends of a camera stack: a base camera that overlays draw over, and an overlay that knows its base.
// They only mark the cameras; switching them on or off does nothing more.

class Camera_BaseHandler : public Component {
 public:
  static void Describe(TypeInfo<Camera_BaseHandler>& type);

  Ref<Camera> BaseCamera() const { return _myCamera; }

  bool _isActive = false;
  Ref<Camera> _myCamera;
  Ref<Camera> _overlayCamera;

 private:
  void OnEnable() override {}
  void OnDisable() override {}
};

class Camera_OverlayHandler : public Component {
 public:
  static void Describe(TypeInfo<Camera_OverlayHandler>& type);

  Ref<Camera> _myCamera;
  Ref<Camera> _baseCamera;

 private:
  void OnEnable() override {}
  void OnDisable() override {}
};

}  // namespace zelmar
