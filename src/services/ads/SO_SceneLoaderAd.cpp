#include "services/ads/SO_SceneLoaderAd.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void SO_SceneLoaderAd::Describe(TypeInfo<SO_SceneLoaderAd>& type) {
  type.Field("_soAd", &SO_SceneLoaderAd::_soAd)
      .Field("_adLoadingStartAction", &SO_SceneLoaderAd::_adLoadingStartAction)
      .Field("_adLoadingEndAction", &SO_SceneLoaderAd::_adLoadingEndAction)
      .Field("_adPosition", &SO_SceneLoaderAd::_adPosition);
}

void SO_SceneLoaderAd::OnLoadingScreenToggled(bool opened) const {
  if (!_soAd) return;
  switch (opened ? _adLoadingStartAction : _adLoadingEndAction) {
    case EnmAdActions::None: break;
    case EnmAdActions::Load: _soAd->TryToLoadAd(); break;
    case EnmAdActions::Show: _soAd->TryToShowForLoadingScreen(_adPosition); break;
    case EnmAdActions::Hide: _soAd->HideAd(); break;
    case EnmAdActions::Destroy: _soAd->DestroyAd(); break;
  }
}

}  // namespace zelmar
