#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Text;

/// A panel for debug builds whose sliders scale how far the fog and the main camera reach.
class CamAndFogDistance : public Component {
 public:
  static void Describe(TypeInfo<CamAndFogDistance>& type);

  void ChangeFogValue(float val);
  void ChangeCameraFarClip(float val);

  Ref<Text> _txtFogEndValue, _txtCameraFarClipPlaneValue;

 private:
  void OnStart() override;

  float _fogEndDistance = 0;
  float _cameraFarClipPlane = 0;
};

}  // namespace zelmar
