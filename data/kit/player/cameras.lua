-- The cameras of a mission, under one object "Cameras". `camera` adds to the object "Main Camera".
local effects = require "kit/effects"

-- Dips for a look at the flares as they leave.
local function flare_glance()
  local function dip(from, to) return { { ".", "rotation.x", { { 0, from }, { 0.6, to, "InOutSine" } } } } end
  return Animator {
    states = { { "Level" }, { "Dip", tracks = dip(0, 7) }, { "Rise", tracks = dip(7, 0) } },
    transitions = {
      { "Level", "Dip", when = { flareAnim = true } },
      { "Dip", "Rise", when = { flareAnim = false }, atEnd = true },
      { "Rise", "Level" },
    },
  }
end

return function(camera)
  return object "Cameras" {
    CameraManager {
      _mainCamera = "Main Camera", _vcMainCamera = "Chase Camera", _vcPlayerDeath = "Death Camera",
      _vcams = { "Chase Camera", "Death Camera" },
      _cameraRig = "Camera Rig", _camera_Parent = "Slide", _camera_Parent2 = "Shake", _pivot = "Pivot",
      _highSpeedEffect = "Streaks", _figherAnimator = "Glance",
    },
    CameraShakerManager {
      beShakeTransformDataArray = { { transform = "Shake" } }, DefaultPosInfluence = 0.05,
      DefaultRotInfluence = 0.6,
    },

    object "Main Camera" {
      tag = "MainCamera",
      Camera {
        farClip = 60000,
        layers = { "Default", "UI", "Player", "Ally", "Enemy", "Bullet", "Terrain", "Sky", "Ground",
                   "Boundary" },
      },
      CameraDirector {},
      AudioListener {},
    } (camera or {}),

    object "Camera Rig" {
      object "Slide" {
        position = { 0, 4.1, -17 },
        object "Shake" {
          object "Glance" {
            flare_glance(),
            object "Pivot" {
              object "Chase Camera" { VirtualCamera { blendSeconds = 0.35 } },
              -- Under the coach's cards and the objective, over the sights.
              object "Ring Pointer" { active = false, model = "props/Pointer", position = { 0, 0.62, 4 },
                                      scale = 0.3 },
            },
          },
        },
        effects.speed_streaks(7),
      },
    },

    -- The rig stops where the jet was hit, and this watches it fall from there.
    object "Death Camera" {
      active = false,
      VirtualCamera {
        priority = 20, blendSeconds = 1, fieldOfView = 42, follow = "Camera Rig",
        followOffset = { 30, 2, 110 },
        lookAt = "/Fighter",
      },
    },
  }
end
