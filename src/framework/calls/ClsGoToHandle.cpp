/*
 * Registers the entry's fields and switches its object.
 */
#include "framework/calls/ClsGoToHandle.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void ClsGoToHandle::Describe(TypeInfo<ClsGoToHandle>& type) {
  type.Field("Go", &ClsGoToHandle::Go)
      .Field("Activate", &ClsGoToHandle::Activate)
      .Field("IsToActivate", &ClsGoToHandle::IsToActivate)
      .Field("IsOn", &ClsGoToHandle::IsOn);
}

void ClsGoToHandle::ToggleGo(bool showing) const {
  // Hiding gives the opposite state: with `Activate` false, showing switches the object off and
  // hiding switches it on.
  if (IsOn) Go->SetActive(Activate == showing);
}

}  // namespace zelmar
