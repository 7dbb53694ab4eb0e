#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/RunWide.h"
#include "engine/render/resources/Texture.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Draws the surroundings once, soon after the start, into the tiny cube "_SkyCube" that shiny things
/// reflect.
class VerdexRenderCubemap : public Component {
 public:
  static void Describe(TypeInfo<VerdexRenderCubemap>& type);

  void RenderCM();

  int skipFrames = 5;
  /// This object, unless set.
  Ref<SceneObject> cameraPos;
  /// The edge of a new cube, in pixels; rendering makes it small.
  int cubemapSize = 128;
  /// When both are set, the cube sees only the first, and afterwards the player only the second.
  Ref<SceneObject> inside, outside;

 private:
  void OnStart() override;
  Routine RenderLater();
  void UpdateWholeCubemapNow(int faceMask);
  void ShowInside(bool shown) const;

  static inline RunWide<std::unique_ptr<CubeMap>> cubemap;
};

}  // namespace zelmar
