local ui = require "kit/ui"

-- The picture and the logo are the loading screen's; this only brings them in.
local opening = ui.screen "Opening" {
  order = 101,
  AnimationSequence {
    realTime = true,
    clip = {
      tracks = {
        { "/SceneLoader/Logo", "CanvasGroup.alpha", { { 0.1, 0 }, { 0.5, 1 } } },
        { "/SceneLoader/Logo", "UiRect.position.x", { { 0.1, -120 }, { 0.7, 0, "OutCubic" } } },
        { "/SceneLoader/Leader", "UiRect.position.x", { { 0, 260 }, { 1, 0, "OutCubic" } } },
      },
    },
  },
  ui.label "Starting" {
    anchor = "bottom", position = { 18, 40 }, size = { 260, 30 }, align = "left", style = "caption", fontSize = 18,
    AnimateLoadingText { _txtLoading = ".", _strLoading = "PRE-FLIGHT CHECKS" },
  },
}

return {
  -- The runner keeps this object, and so the others on it, for the whole run.
  object "App" { MainThreadRunner {}, ForceCloseDetector {}, ForceImmersiveFullscreen {} },
  instance "app/SceneLoader" { name = "SceneLoader" },
  instance "app/InternetManager" { name = "InternetManager" },
  instance "app/BuildVersionCheck" { name = "BuildVersionCheck" },
  object "AdsManager" { AdsManager {} },

  object "Splash" {
    Scene_Manager { _firebaseEvent = "Scene_Splash" },
    ScnSplashHandler { _soJobToPerform = "StartupJob" },
    SampleLoggerForForceClose {},
  },
  opening,
}
