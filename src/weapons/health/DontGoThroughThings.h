#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace zelmar {

/// Pulls its object back in front of anything solid that it has crossed since the last frame.
class DontGoThroughThings : public Component {
 public:
  /// The object's extent.
  struct Bounds {
    static void Describe(TypeInfo<Bounds>& type);

    Vec3 center{0};
    Vec3 size{1};
  };

  static void Describe(TypeInfo<DontGoThroughThings>& type);

  /// Call after setting the object down elsewhere, or whatever lies between would pull it back.
  void ForgetPreviousPosition();
  void ResetFnc();

  /// The object ends up half of the smallest side away from the surface.
  Bounds bounds;
  LayerMask DontGoThroughLayerMask = LayerMask::Everything();

 private:
  void OnCreate() override;
  void OnEnable() override { ForgetPreviousPosition(); }
  void OnFrame() override;

  float m_BoundsMinSize = 0;
  Vec3 m_PreviousPosition;
};

}  // namespace zelmar
