#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Slider;
class Text;

/// A panel for debug builds whose sliders scale how far the fog and the main camera reach. Outside debug
/// builds it removes its object.
class CamAndFogDistance : public Component {
 public:
  static void Describe(TypeInfo<CamAndFogDistance>& type);

  // The sliders' changes call these with a factor of the distances found at the start.
  void ChangeFogValue(float val);
  void ChangeCameraFarClip(float val);

  Ref<Slider> _sdrFog, _sdrCameraFarClipPlane;
  Ref<Text> _txtFogEndValue, _txtCameraFarClipPlaneValue;
  /// The distances shown now, and those found at the start, in world units.
  float _currentFogEndDistance = 0;
  float _fogEndDistance = 0;
  float _currentCameraFarClipPlane = 0;
  float _cameraFarClipPlane = 0;

 private:
  void OnStart() override;
};

}  // namespace zelmar
