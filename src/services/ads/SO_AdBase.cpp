/*
 * Publishes the ad operations by name and decides whether a debug build lets a request pass
 * without the ad service.
 */
#include "services/ads/SO_AdBase.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/run/Is.h"
#include "services/ads/SO_AdsManager.h"

namespace zelmar {

void SO_AdBase::Describe(TypeInfo<SO_AdBase>& type) {
  type.Field("_dontShowInDebugMode", &SO_AdBase::_dontShowInDebugMode)
      .Operation("InitializeAd", &SO_AdBase::InitializeAd)
      .Operation("PreloadAd", &SO_AdBase::PreloadAd)
      .Operation("TryToLoadAd", &SO_AdBase::TryToLoadAd)
      .Operation("TryToShowAd", &SO_AdBase::TryToShowAd)
      .Operation("HideAd", &SO_AdBase::HideAd)
      .Operation("DestroyAd", &SO_AdBase::DestroyAd)
      .Operation("TryToLoadAndShowAd", &SO_AdBase::TryToLoadAndShowAd);
}

bool SO_AdBase::IsAutoPass(bool (SO_AdsManager::*formatSwitch)() const) const {
  if (!Is::DebugBuild()) return false;
  const Ref<SO_AdsManager> plugin = SO_AdsManager::Instance();
  // The asset's own switch is tested first, so it works even without a plug-in instance;
  // formatSwitch then picks the plug-in's switch for the caller's format.
  return _dontShowInDebugMode || (plugin && (plugin->DontShowAdsForTest() || ((*plugin).*formatSwitch)()));
}

}  // namespace zelmar
