-- The road from the splash to the first playable scene.

local loader = asset "SO_SceneLoader"

--- A task that makes `start` and waits, at most `seconds`, for a report on the event "Task_<name>".
local function task(name, start, seconds, options)
  return merge({
    Name = name,
    FirebaseLogEvent = "Startup_" .. name,
    SoEvent = "Task_" .. name,
    ToProcess = start,
    HasTimeLimit = seconds ~= nil,
    AllottedTime = seconds,
  }, options or {})
end

local function plugin_task(name, plugin, seconds)
  return task(name, call(asset(plugin), "Initialize"), seconds)
end

-- These need the network, and are tried again when it returns.
local engine_services = plugin_task("EngineServices", "SO_EngineServices", 1.5)
local firebase = plugin_task("Firebase", "SO_FirebaseManager", 2)
local attribution = plugin_task("Attribution", "SO_SolarEngineManager", 1.5)
local remote_config = plugin_task("RemoteConfig", "SO_FirebaseRemoteConfig", 3)
local ads = plugin_task("Ads", "SO_AdsManager", 1.5)

return {
  SO_Event "Task_Quality" {},
  SO_Event "Task_EngineServices" {},
  SO_Event "Task_Firebase" {},
  SO_Event "Task_Attribution" {},
  SO_Event "Task_RemoteConfig" {},
  SO_Event "Task_Games" {},
  SO_Event "Task_Ads" {},
  SO_Event "Task_LaunchAdLoad" {},
  SO_Event "Task_LaunchAdShow" {},
  SO_Event "Task_NextScene" {},
  SO_Event "RemoteValuesArrived" {},

  SO_JobHandler "StartupJob" {
    _tasks = {
      task("Quality", call(asset "SO_GameSettings", "AutoSetupGameQuality")),
      engine_services,
      firebase,
      attribution,
      remote_config,
      plugin_task("Games", "SO_GPGSManager", 1.5),
      -- The job does not wait long for the player: the next scene loads behind a consent form or an ad.
      ads,
      task("LaunchAdLoad", call(asset "LaunchAd", "TryToLoadAd"), 1),
      -- Either candidate reports the load, so the chosen one gets a moment more.
      task("LaunchAdShow", call(asset "LaunchAd", "TryToShowAd"), 3, { DelayBeforeExecution = 0.2 }),
      -- The remote values choose the scene. The delay gives the logo its moment.
      task("NextScene", call(loader, "LoadNextSceneFromSplash"), 10, { DelayBeforeExecution = 1.2 }),
    },
    _onJobEnd = call(loader, "ActivateLoadedScene"),
  },

  SO_JobHandler "ReconnectJob" {
    _isAllTasksMustPass = true,
    _tasks = { engine_services, firebase, attribution, remote_config, ads },
  },

  SO_JobsManager "SO_JobsManager" {
    _jobs = { "StartupJob", "ReconnectJob" },
    _mustDoJobsCls = { { InitialJob = "StartupJob", RetryJob = "ReconnectJob" } },
  },

  SO_SceneLoader "SO_SceneLoader" {},

  SO_GameSettings "SO_GameSettings" {
    _onGameQualitySetEvent = "Task_Quality",
    _qualitySettings = {
      { "Low", Ram = 3000, RenderScale = 0.6, TargetFrameRate = 30 },
      { "Medium", Ram = 6000, RenderScale = 0.8, TargetFrameRate = 60 },
      { "High", Ram = 12000, RenderScale = 1, TargetFrameRate = 60 },
    },
  },
}
