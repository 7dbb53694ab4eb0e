#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Swaps the outside of a jet's model for its cockpit while the player looks from the pilot's seat.
class CockpitInterior : public Component {
 public:
  static void Describe(TypeInfo<CockpitInterior>& type);

  List<Ref<SceneObject>> inside;
  List<Ref<SceneObject>> outside;

 private:
  void OnStart() override;

  void Show(bool inCockpit);
};

}  // namespace zelmar
