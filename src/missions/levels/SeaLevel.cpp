/*
 * When enabled, hides one piece of scenery and shows another, each if assigned, and sets
 * `Is::SeaLevel`, which nothing here clears.
 */
#include "missions/levels/SeaLevel.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/run/Is.h"

namespace zelmar {

void SeaLevel::Describe(TypeInfo<SeaLevel>& type) {
  type.Field("AtacamaDesert", &SeaLevel::AtacamaDesert).Field("Sea", &SeaLevel::Sea);
}

void SeaLevel::OnEnable() {
  if (AtacamaDesert) AtacamaDesert->SetActive(false);
  if (Sea) Sea->SetActive(true);
  Is::SeaLevel = true;
}

}  // namespace zelmar
