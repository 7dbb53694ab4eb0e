/*
 * Listens to the camera system above it and switches two sets of model pieces, so that one set is
 * active at a time.
 */
#include "flight/camera/CockpitInterior.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/FighterCameraSystem.h"

namespace zelmar {

void CockpitInterior::Describe(TypeInfo<CockpitInterior>& type) {
  type.Field("inside", &CockpitInterior::inside)
      .Field("outside", &CockpitInterior::outside)
      .Operation("Show", &CockpitInterior::Show);
}

void CockpitInterior::OnStart() {
  // With no camera system among the parents, nothing is subscribed and the pieces stay as the
  // model has them.
  if (const auto camera = Owner().GetComponentInParents<FighterCameraSystem>())
    camera->IsInCockpitViewEvent += {this, &CockpitInterior::Show};
}

void CockpitInterior::Show(bool inCockpit) {
  for (const Ref<SceneObject>& piece : inside) piece->SetActive(inCockpit);
  for (const Ref<SceneObject>& piece : outside) piece->SetActive(!inCockpit);
}

}  // namespace zelmar
