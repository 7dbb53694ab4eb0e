-- The player's object, "Fighter". It has no model until a mission's manager has `FighterSwitcher` build one.
-- kit/player.lua puts it together with the cameras and screens that it refers to.
local controls = "/Controls/"

local function own(operation, ...) return call(".", operation, ...) end

-- The flight model plays the roar at 0.8 under the brake, 1 at cruise and 1.25 under throttle.
local function engine_sounds()
  local function layer(name, clip, pitch, volume)
    return object(name) {
      AudioSource { clip = clip, loop = true, volume = 0 },
      EngineSoundLayer { engine = "Roar", pitch = pitch, volume = volume },
    }
  end
  return object "Sounds" {
    object "Roar" { AudioSource { clip = "engine/roar_loop", loop = true, volume = 0.32 } },
    layer("Whine", "engine/whine_loop", { { 0.8, 0.72 }, { 1.25, 1.3 } }, { { 0.8, 0.1 }, { 1.25, 0.18 } }),
    layer("Burner", "engine/afterburner_loop", 1, { { 1.02, 0 }, { 1.18, 0.5 } }),
    layer("Wind", "engine/wind_loop", { { 0.8, 0.85 }, { 1.25, 1.2 } },
          { { 0.8, 0.3 }, { 1, 0.12 }, { 1.25, 0.22 } }),
    object "Collision" { AudioSource { clip = "explosions/collision", playOnEnable = false } },
  }
end

local function flight()
  return {
    FighterHardwareInputSystem { dynamicStick = controls .. "Joystick",
                                 jetTouchPad = controls .. "TouchPad" },
    FighterMobileInputSystem { dynamicStick = controls .. "Joystick",
                               mobileInputPanel = controls .. "Joystick" },
    FighterFlightSystem {
      joystick = controls .. "Joystick", Evasive = controls .. "Evade Button", camera = "/Cameras/Glance",
      targetInfo = ".", Fighter = ".", slerpValue = 0.03, _vcMainCamera = "/Cameras/Chase Camera",
      OuterCircle = "/Notices/Outer Circle", InnerCircle = "/Notices/Inner Circle",
      _downHitLevelingSpeed = 3, _frontHitLevelingSpeed = 1.2,
      engineSoundInfo = { engineAudioSource = "Roar" },
      collisionSoundInfo = { collisionAudioSource = "Collision" },
    },
    FighterCameraSystem {
      localZOffsetWhenAccelerate = 3.5, localZOffsetWhenDecelerate = 1.2, moveSpeed = 2.5,
      openShakeEffect = true, shake_MinMagnitude = 0.45,
    },
    FighterCenterControlSystem { pointer = "/Cameras/Ring Pointer", _multiMissileShootDelay = 1.5 },
    FighterDetectValidBattleArea {
      environmentAreaSettings = "/EnvironmentCenter", maxStayTime = 10, _boundaryWallWarningOffset = 1200,
      alertPanel = "/Notices/Area Alert", countDownPanel = "/Notices/Area Countdown",
      stayTimeCountdownText = "/Notices/Area Countdown/Seconds",
      _stayTimeOutResetEvent = own "FighterDetectValidBattleArea.ResetMission",
    },
    FighterSwitcher {
      generalMissileStateUIParent = controls .. "Missile Button/Slots",
      generalMissileDisplayName = controls .. "Missile Button/Caption",
      specialMissileStateUIParent = controls .. "Multi Button/Slots",
      specialMissileDisplayName = controls .. "Multi Button/Caption",
      _superMissileStateUIParent = controls .. "Super Button/Slots",
      _superMissileDisplayName = controls .. "Super Button/Caption",
    },
  }
end

-- Every system of the jet hears of a reset, weapons and instruments too.
local RESET_SYSTEMS = {
  "FighterHardwareInputSystem", "FighterMobileInputSystem", "FighterFlightSystem", "FighterCameraSystem",
  "FighterCenterControlSystem", "FighterDetectValidBattleArea", "FighterLifeSystem", "DontGoThroughThings",
  "FighterMachineGunSystem", "FighterMissileSystem", "FighterHUDSystem", "FighterRadarSystem",
  "FighterSateliteSystem",
}

local function reset_calls()
  local calls = {}
  for i, system in ipairs(RESET_SYSTEMS) do calls[i] = own(system .. ".ResetFnc") end
  return calls
end

local function handle()
  local enable = own "FighterCenterControlSystem.EnableAllSystem"
  local disable = own "FighterCenterControlSystem.DisableAllSystem"
  return PlayerHandler {
    _events = {
      _onEnable = enable,
      _onDisable = disable,
      -- Left running, the flight model would fight the fall.
      _onDestroy = disable,
      _onReset = reset_calls(),
      _onRespawn = { enable, call("/Cameras", "CameraManager.DisableAllVirtualCameras") },
    },
  }
end

local function shield()
  return {
    PowerUpsHandler {
      _powerUpsManager = "SO_PowerUpsManager", _shieldCollision = "Shield",
      _powerUps = { { SoPowerUp = "Shield", VfxGo = "Shield" } },
    },
    object "Shield" {
      active = false, position = { 0, 0.4, 1.4 },
      AudioSource { clip = "weapons/shield_up" },
      ShieldEffect { bubble = "Bubble", hitSound = "Bubble" },
      object "Bubble" {
        scale = { 14.6, 6.6, 21 },
        MeshRenderer { mesh = "sphere", material = "Shield Bubble" },
        AudioSource { clip = "weapons/shield_hit", playOnEnable = false },
      },
      Animator { states = { { "Raise", tracks = { { ".", "scale",
                                                    { { 0, 0.3 }, { 0.35, 1, "OutBack" } } } } } } },
    },
  }
end

local function training_points()
  local function point(name, position, heading)
    return object(name) { position = position, rotation = { 0, heading, 0 } }
  end
  return {
    PlayerSpawnPointsForEnemy {
      _enemyBulletShooterSpawnPoint = "Gunner Point", DummyEnemyBulletShooterSpawnPoint = "Gun Target Point",
      _enemyMissileShooterSpawnPoint = "Launcher Point",
      DummyEnemyMissileShooterSpawnPoint = "Missile Target Point",
      LastEnemyJetSpawnPoint = "Last Enemy Point",
    },
    object "Training Points" {
      point("Gunner Point", { 0, 30, -400 }, 0),
      point("Gun Target Point", { 0, 0, 400 }, 0),
      point("Launcher Point", { 0, 60, -900 }, 0),
      point("Missile Target Point", { 0, 40, 900 }, 0),
      point("Last Enemy Point", { 200, 60, 1200 }, 0),
    },
  }
end

return function()
  return object "Fighter" {
    tag = "Player", layer = "Player",
    RigidBody {},
    flight(),
    handle(),
    shield(),
    training_points(),
    engine_sounds(),
  }
end
