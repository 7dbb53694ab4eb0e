/*
 * Starts the attribution service with the asset's key and switches, and takes its two answers on
 * the main thread. The start code decides the plug-in's outcome; the attribution answer is only
 * logged. The remaining operations pass sample values to the service's other calls or log what
 * they are given. Both starts go through `StartService` and differ in whether they ask for
 * attribution.
 */
#include "services/plugins/SO_SolarEngineManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/services/AttributionService.h"
#include "services/OnlineServices.h"

namespace zelmar {

void SO_SolarEngineManager::Describe(TypeInfo<SO_SolarEngineManager>& type) {
  type.Base<SO_Plugin>()
      .Field("_appKey", &SO_SolarEngineManager::_appKey)
      .Field("_isLogEnabled", &SO_SolarEngineManager::_isLogEnabled)
      .Field("_isDebugModel", &SO_SolarEngineManager::_isDebugModel)
      .Field("_isRemoteConfigEnabled", &SO_SolarEngineManager::_isRemoteConfigEnabled)
      .Operation("DisableDebugModel", &SO_SolarEngineManager::DisableDebugModel)
      .Operation("InitSDK", &SO_SolarEngineManager::InitSDK)
      .Operation("handleSchemeUrl", &SO_SolarEngineManager::handleSchemeUrl)
      .Operation("deeplinkCallback", &SO_SolarEngineManager::deeplinkCallback)
      .Operation("initRemoteConfig", &SO_SolarEngineManager::initRemoteConfig)
      .Operation("setRemoteDefaultConfig", &SO_SolarEngineManager::setRemoteDefaultConfig)
      .Operation("getCustomProperties", &SO_SolarEngineManager::getCustomProperties)
      .Operation("PrintData", &SO_SolarEngineManager::PrintData);
}

void SO_SolarEngineManager::test::Describe(TypeInfo<test>& type) {
  type.Field("user_data", &test::user_data).Field("account_id", &test::account_id);
}

Ref<SO_SolarEngineManager> SO_SolarEngineManager::Instance() {
  return Assets::Singleton<SO_SolarEngineManager>();
}

void SO_SolarEngineManager::Initialize() {
  SO_Plugin::Initialize();
  Trace("InitSDKComplex()");
  // The base start has already set the state to false, so it stays false until
  // `initSuccessCallback` reports.
  StartService(OnMainThread<int, Json::Object>({this, &SO_SolarEngineManager::attributionCallback}));
}

void SO_SolarEngineManager::StartService(Reply<int, Json::Object> onAttribution) {
  AttributionService& service = OnlineServices().Attribution();
  service.PreInitialize(_appKey);
  // The switches are read at this moment. `DisableDebugModel` called afterwards affects the next
  // start, and the identifier line in `initSuccessCallback`, but not the options passed here.
  service.Initialize({
      .appKey = _appKey,
      .logEnabled = _isLogEnabled,
      .debugMode = _isDebugOn(),
      .onInitialized = OnMainThread<int>({this, &SO_SolarEngineManager::initSuccessCallback}),
      .onAttribution = std::move(onAttribution),
  });
}

// Both are needed: with `_isDebugModel` left on in the asset, a release build still starts without
// debug mode.
bool SO_SolarEngineManager::_isDebugOn() const { return _isDebugModel && Is::DebugBuild(); }

void SO_SolarEngineManager::initSuccessCallback(int code) {
  Trace(fmt::format("initSuccessCallback() code: {}", code));
  AttributionService& service = OnlineServices().Attribution();
  // Sent straight to the service and before the code is judged, so a failed start is tracked too:
  // code 0 gives a result of true, any other code false.
  service.Track("SolarEngine_Initialized", {{"result", code == 0}});
  if (code != 0) return InitializeFailed();
  // The flag is asked again here, so the device's identifier reaches the log only in a debug build
  // with debug mode on.
  if (_isDebugOn()) Trace("Device DistinctId: " + service.DistinctId());
  InitializePassed();
}

// Skips the base start, so the ready state keeps its old value until the service answers.
// `initSuccessCallback` is still attached and reports the outcome as after a normal start.
void SO_SolarEngineManager::InitSDK() {
  Trace("InitSDK()");
  StartService({});
}

void SO_SolarEngineManager::handleSchemeUrl(std::string url) {
  Trace("handleSchemeUrl() url: " + url);
  OnlineServices().Attribution().HandleDeepLink(url);
}

void SO_SolarEngineManager::deeplinkCallback(int code, std::map<std::string, std::string> data) {
  Json::Object json;
  // The map hands over its entries sorted by key, so they are added in that order whatever order
  // they arrived in.
  for (const auto& [key, value] : data) json.emplace_back(key, value);
  Trace(fmt::format("deeplinkCallback() code: {} {}", code, Json(std::move(json)).Text()));
}

void SO_SolarEngineManager::initRemoteConfig() {
  AttributionService& service = OnlineServices().Attribution();
  service.SetRemoteConfigEventProperties({{"event", "value1"}, {"k2", 2}});
  service.SetRemoteConfigUserProperties({{"user", "value1"}, {"k2", 2}});
}

// The four defaults cover a string, a JSON object, a boolean and an integer. The JSON one nests
// further, holding a `test` record under `t` and an array under `list`.
void SO_SolarEngineManager::setRemoteDefaultConfig() {
  const test sample{.user_data = "test", .account_id = "test2"};
  const Json::Object record = {{"user_data", sample.user_data}, {"account_id", sample.account_id}};
  const Json::Object json = {{"name", "test"}, {"age", 1}, {"t", record}, {"list", Json::Array{1, 2, 3}}};
  OnlineServices().Attribution().SetRemoteDefaultConfig(
      {{"test", "test"}, {"testjson", json}, {"testbool", true}, {"testint", 1}});
}

Value SO_SolarEngineManager::getCustomProperties() const {
  Table properties;
  properties.fields = {{"K1", "V1"}, {"K2", "V2"}, {"K3", 2}};
  return properties;
}

void SO_SolarEngineManager::PrintData() const {
  LogInfo("{}", Engine::Get().GetPlatform().GetDevice().Facts().absoluteUrl);
}

void SO_SolarEngineManager::attributionCallback(int code, const Json::Object& attribution) {
  Trace(fmt::format("attributionCallback() errorCode: {}", code));
  // A code other than 0 ends here with only its number logged; the plug-in's ready state is not
  // touched, as it depends on the start alone.
  if (code != 0) return;
  for (const auto& [key, value] : attribution)
    Trace(fmt::format("attributionCallback() attribution: [{}, {}]", key, value.Text()));
}

}  // namespace zelmar
