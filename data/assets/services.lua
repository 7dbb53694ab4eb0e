--- A plug-in's outcome, wired to the event of its start-up task; `on_pass` is a further call.
local function reports_to(task, on_pass)
  local event = asset("Task_" .. task)
  return {
    OnInitializePass = { call(event, "Passed"), on_pass },
    OnInitializeFail = call(event, "Failed"),
  }
end

return {
  SO_EngineServices "SO_EngineServices" { _events = reports_to "EngineServices" },

  SO_FirebaseManager "SO_FirebaseManager" {
    _events = reports_to "Firebase",
    _isAutoInitializeFirebasePlugins = true,
    _soFirebasePluginsToInitialize = { "SO_FirebaseCrashlytics", "SO_FirebaseMessaging" },
  },
  SO_FirebaseCrashlytics "SO_FirebaseCrashlytics" {},
  SO_FirebaseMessaging "SO_FirebaseMessaging" {},

  -- A publisher puts its own `_appKey` here; the local stand-in needs none.
  SO_SolarEngineManager "SO_SolarEngineManager" { _events = reports_to "Attribution" },
  -- Playing as a guest is no failure of the start-up.
  SO_GPGSManager "SO_GPGSManager" {
    _events = {
      OnInitializePass = call(asset "Task_Games", "Passed"),
      OnInitializeFail = call(asset "Task_Games", "Passed"),
    },
  },

  SO_FirebaseRemoteConfig "SO_FirebaseRemoteConfig" {
    _events = reports_to("RemoteConfig", call(asset "RemoteValuesArrived", "TriggerEvent")),
    _dbFirebase = "DB_Firebase",
    _soAds = "SO_Ads",
  },

  SO_AdsManager "SO_AdsManager" {
    _events = reports_to "Ads",
    _consentController = SO_AdsConsent {},
    _adsToLoad = { "AppOpen", "Interstitial", "Rewarded", "Banner_Small", "Banner_Large_Loading", "Banner_Large_LvlEnd" },
  },

  DB "DB" { BundleVersionCode = 1, _DBs = { "DB_Firebase", "DB_Ads", "DB_InHouseAds" } },

  -- What holds until remote values arrive, and all through an offline run.
  DB_Firebase "DB_Firebase" {
    Data = {
      IsTutorialSceneOn = true,
      IsSelectJetForTutorial = true,
      SuperMissilesCount = 3,
      FlaresCount = 10,
      ShieldsCount = 2,
      PauseAdCooldownTime = 3,
      FullpageAdCooldownTime = 3,
    },
  },
}
