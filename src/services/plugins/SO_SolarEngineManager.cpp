#include "services/plugins/SO_SolarEngineManager.h"

#include <fmt/core.h>

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/run/Is.h"
#include "platform/services/AttributionService.h"
#include "services/OnlineServices.h"

namespace zelmar {

void SO_SolarEngineManager::Describe(TypeInfo<SO_SolarEngineManager>& type) {
  type.Base<SO_Plugin>()
      .Field("_appKey", &SO_SolarEngineManager::_appKey)
      .Field("_isLogEnabled", &SO_SolarEngineManager::_isLogEnabled)
      .Field("_isDebugModel", &SO_SolarEngineManager::_isDebugModel)
      .Operation("DisableDebugModel", &SO_SolarEngineManager::DisableDebugModel);
}

Ref<SO_SolarEngineManager> SO_SolarEngineManager::Instance() {
  return Assets::Singleton<SO_SolarEngineManager>();
}

void SO_SolarEngineManager::Initialize() {
  SO_Plugin::Initialize();
  Trace("InitSDKComplex()");
  OnlineServices().Attribution().Initialize({
      .appKey = _appKey,
      .logEnabled = _isLogEnabled,
      .debugMode = _isDebugOn(),
      .onInitialized = OnMainThread<int>({this, &SO_SolarEngineManager::initSuccessCallback}),
      .onAttribution = OnMainThread<int, Json::Object>({this, &SO_SolarEngineManager::attributionCallback}),
  });
}

bool SO_SolarEngineManager::_isDebugOn() const { return _isDebugModel && Is::DebugBuild(); }

void SO_SolarEngineManager::initSuccessCallback(int code) {
  Trace(fmt::format("initSuccessCallback() code: {}", code));
  AttributionService& service = OnlineServices().Attribution();
  service.Track("SolarEngine_Initialized", {{"result", code == 0}});
  if (code != 0) return InitializeFailed();
  if (_isDebugOn()) Trace("Device DistinctId: " + service.DistinctId());
  InitializePassed();
}

void SO_SolarEngineManager::attributionCallback(int code, const Json::Object& attribution) {
  Trace(fmt::format("attributionCallback() errorCode: {}", code));
  if (code != 0) return;
  for (const auto& [key, value] : attribution)
    Trace(fmt::format("attributionCallback() attribution: [{}, {}]", key, value.Text()));
}

}  // namespace zelmar
