#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class MeshRenderer;

/// The shore draws the sea too, where its relief says there is water. This keeps that water's ripples where
/// the open sea's animator has moved them, so the two meet at the waterline.
class ShoreRipples : public Component {
 public:
  static void Describe(TypeInfo<ShoreRipples>& type);

  /// The open sea, drawn with the material whose offsets the shore takes.
  Ref<MeshRenderer> sea;
  /// The textures whose offsets are taken.
  List<std::string> textures;

 private:
  void OnLateFrame() override;
};

}  // namespace zelmar
