#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Marks a level that is flown over open water.
class SeaLevel : public Component {
 public:
  static void Describe(TypeInfo<SeaLevel>& type);

  // Optional: the scenery to hide, and that to show.
  Ref<SceneObject> AtacamaDesert, Sea;

 private:
  void OnEnable() override;
};

}  // namespace zelmar
