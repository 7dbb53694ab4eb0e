#pragma once

#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace zelmar {

/// Moves the camera on its object to the live `VirtualCamera`, blending when that changes. It does so before
/// the game's `OnLateFrame` calls, and once more after them in case they moved the virtual camera.
class CameraDirector : public Component {
 public:
  static void Describe(TypeInfo<CameraDirector>& type);

  bool IsBlending() const { return m_Progress < 1; }
  void PlaceCamera();

 private:
  void OnLateFrame() override;
  void SwitchTo(Ref<VirtualCamera> next);

  Ref<VirtualCamera> m_Live;
  /// The blend starts from this camera for as long as it exists, and otherwise from `m_From`.
  Ref<VirtualCamera> m_Outgoing;
  Shot m_From;
  Shot m_Shown;
  float m_Progress = 1;
  bool m_HasShown = false;
};

}  // namespace zelmar
