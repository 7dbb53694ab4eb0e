local ui = require "kit/ui"

-- The picture and the logo are the loading screen's; this only brings the picture in. The first frame goes
-- without it, and so need not wait for its files.
local opening = ui.screen "Opening" {
  order = 101,
  AnimationSequence {
    realTime = true,
    clip = {
      tracks = {
        { "/SceneLoader/Scenery", "CanvasGroup.alpha", { { 0.05, 0 }, { 0.6, 1 } } },
        { "/SceneLoader/Leader", "UiRect.position.x", { { 0, 260 }, { 1, 0, "OutCubic" } } },
      },
    },
  },
  ui.label "Starting" {
    anchor = "bottom", position = { 18, 40 }, size = { 260, 30 }, align = "left", style = "caption",
    fontSize = 18,
    AnimateLoadingText { _txtLoading = ".", _strLoading = "PRE-FLIGHT CHECKS" },
  },
}

return {
  -- The runner keeps this object, and so the others on it, for the whole run.
  object "App" { MainThreadRunner {}, ForceCloseDetector {}, ForceImmersiveFullscreen {},
                 instance "app/GamesService" },
  instance "app/SceneLoader" { name = "SceneLoader" },
  instance "app/InternetManager" { name = "InternetManager" },
  instance "app/BuildVersionCheck" { name = "BuildVersionCheck" },
  instance "app/AdsManager",
  instance "SoundManager",
  object "RewardsManager" { RewardsManager {} },

  object "Splash" {
    Scene_Manager { _firebaseEvent = "Scene_Splash" },
    ScnSplashHandler { _soJobToPerform = "StartupJob" },
    SampleLoggerForForceClose {},
  },
  opening,
}
