#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Material;

/// Swings "_FoamDir" of the material that its object's renderer draws with at the start: the shared one, or
/// the renderer's own copy when it has one by then.
class FoamController : public Component {
 public:
  static void Describe(TypeInfo<FoamController>& type);

  /// Seconds.
  float oscillationPeriod = 4;
  float minValue = -1;
  float maxValue = 1;
  // The last value written, and the wave that gave it.
  float mappedValue = 0;
  float oscillationValue = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Material> material;
  float timer = 0;
};

}  // namespace zelmar
