#include "services/ads/SO_AdBase.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void SO_AdBase::Describe(TypeInfo<SO_AdBase>& type) {
  type.Operation("TryToLoadAd", &SO_AdBase::TryToLoadAd)
      .Operation("TryToShowAd", &SO_AdBase::TryToShowAd)
      .Operation("HideAd", &SO_AdBase::HideAd)
      .Operation("DestroyAd", &SO_AdBase::DestroyAd);
}

}  // namespace zelmar
