/*
 * Turns the opening and the closing of the loading screen into at most one request each to a
 * single placement, as the asset's data sets it.
 */
#include "services/ads/SO_SceneLoaderAd.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void SO_SceneLoaderAd::Describe(TypeInfo<SO_SceneLoaderAd>& type) {
  type.Field("_soAd", &SO_SceneLoaderAd::_soAd)
      .Field("_adLoadingStartAction", &SO_SceneLoaderAd::_adLoadingStartAction)
      .Field("_adLoadingEndAction", &SO_SceneLoaderAd::_adLoadingEndAction)
      .Field("_adPosition", &SO_SceneLoaderAd::_adPosition)
      .ReadOnly("SoAd", &SO_SceneLoaderAd::SoAd)
      .ReadOnly("AdLoadingStartAction", &SO_SceneLoaderAd::AdLoadingStartAction)
      .ReadOnly("AdLoadingEndAction", &SO_SceneLoaderAd::AdLoadingEndAction)
      .ReadOnly("AdPosition", &SO_SceneLoaderAd::AdPosition);
}

void SO_SceneLoaderAd::OnLoadingScreenToggled(bool opened) const {
  const Ref<SO_Ad> placement = SoAd();
  // With no placement set, both moments do nothing, whatever their actions say.
  if (!placement) return;
  // With Load as the start action and Show as the end action, opening loads the ad and closing
  // shows it at _adPosition, which no other action uses.
  switch (opened ? AdLoadingStartAction() : AdLoadingEndAction()) {
    case EnmAdActions::None: break;
    case EnmAdActions::Load: placement->TryToLoadAd(); break;
    case EnmAdActions::Show: placement->TryToShowForLoadingScreen(AdPosition()); break;
    case EnmAdActions::Hide: placement->HideAd(); break;
    case EnmAdActions::Destroy: placement->DestroyAd(); break;
  }
}

}  // namespace zelmar
