-- The player's weapons, health and instruments, which show themselves on kit/mission/hud and the buttons of
-- kit/mission/controls. A scene wires the events of `FighterLifeSystem` other than `deathEvent`.
local color = require("kit/ui").color

local weapons = {}

-- How far away a missile can lock on, in metres: the same for every jet.
weapons.LOCKING_RANGE = 6500

local function hud(path) return "/HUD/" .. path end
local function own(operation, ...) return call(".", operation, ...) end

local function health()
  return {
    AndroidVibrator {},
    FighterLifeSystem {
      AndroidVibrator = ".", _soUnderAttackAudioClips = "UnderAttackCalls",
      lifeSlider = hud "Life/Bar", lifeHP_txt = hud "Life/Current", lifeHP_Max_txt = hud "Life/Maximum",
      deathEvent = { own "FighterLifeSystem.PlayUnitDieEffect", own "PlayerHandler.PlayDeathSequence" },
    },
    DontGoThroughThings { bounds = { size = 2 }, DontGoThroughLayerMask = { "Terrain", "Ground" } },
  }
end

local function gun()
  return {
    FighterMachineGunSystem {
      m_aVibrator = ".",
      machineGunHUDInfo = {
        fireGunPanel = hud "Gun Sight", overheatWarningText = hud "Gun Sight/Overheat",
        bulletNumText = hud "Gun Stock/Number",
        crossHairImage = hud "Gun Sight/Crosshair", crossHairImageNormalColor = color.hud,
        crossHairImageOverheatColor = color.threat,
        heatImage = hud "Gun Sight/Heat", HeatImageNormalColor = color.accent,
        HeatImageOverheatColor = color.threat,
      },
    },
    MachineGunStateUISettings {
      bulletUIParent = hud "Gun Stock/Rounds", bulletText = hud "Gun Stock/Kind",
      bulletNum = hud "Gun Stock/Number",
      bulletColor = color.hud, bulletColorMobile = color.hud,
    },
  }
end

local function missiles()
  local locked = { "hud/locked", "#FF2A20" }
  local function switch_sound(name)
    return object(name) { AudioSource { clip = "weapons/missile_reload", enabled = false, volume = 0.5 } }
  end
  return {
    FighterMissileSystem {
      fieldOfView = 80, sightViewDistance = 14000, attackViewDistance = weapons.LOCKING_RANGE, sortTargetList = true,
      targetTagArray = { "Enemy" }, allyTagArray = { "Ally" }, _goTargetLockedSound = hud "Lock Tone",
      generalMissileNum = 300, generalMissileReloadTime = 2, switchToGeneralMissle = "Single Click",
      generalMissileUIPanel = hud "Missile Stock", generalMissileNumText = hud "Missile Stock/Number",
      specialMissileNum = 100, specialMissileReloadTime = 6, switchToSpecialMissile = "Salvo Click",
      specialMissileUIPanel = hud "Salvo Stock", specialMissileNumText = hud "Salvo Stock/Number",
      -- Without the focus the salvo's button would fire a short-range missile.
      _multiMissile = { NeedsCameraFocus = true }, _superMissile = { NeedsCameraFocus = true },
      m_AimSystemHUDInfo = {
        UIPanel = hud "Markers", UIItemTemplate = template "hud/Marker", unitUIItemSizeScale = 0.034,
        targetUISpriteItem = { "hud/target", "#FF5236" }, targetUILabelColor = "#FFE2DA",
        allyUISpriteItem = { "hud/ally", "#62C4FF" }, allyUILabelColor = "#C4E8FF",
        aimSingleTargetHUDInfo = {
          aimCursor = hud "Lock Cursor", aimCursorSpeed = 420, targetLockedUISpriteItem = locked,
        },
        -- Fast enough for four locks before the salvo leaves.
        aimMultiTargetHUDInfo = {
          aimCursor = hud "Salvo/Cursor", aimCursorSpeed = 1800, targetLockedUISpriteItem = locked,
          aimMultiTargetPanel = hud "Salvo", missileAimUIPanel = hud "Salvo/Lamps",
          missileAimUI = template "hud/Lamp",
          missileAimUIItemUnLockedColor = "#FFFFFF70", missileAimUIItemLockedColor = color.threat,
        },
      },
    },
    MissileStateUISettings {
      generalMissileStateUIParent = "/Controls/Missile Button/Slots",
      specialMissileStateUIParent = "/Controls/Multi Button/Slots",
      generalMissileText = hud "Missile Stock/Kind", generalMissileNum = hud "Missile Stock/Number",
      specialMissileText = hud "Salvo Stock/Kind", specialMissileNum = hud "Salvo Stock/Number",
      OuterMissileColor = "#FFFFFF40", InnerMissileColor = color.hud,
      OuterMissileColorMobile = "#FFFFFF40", InnerMissileColorMobile = color.hud,
    },
    switch_sound "Single Click",
    switch_sound "Salvo Click",
  }
end

local function flares()
  return {
    FighterFlaresSystem {
      flares = template "weapons/Flare", PlayerJet = ".", flightSystem = ".", launchPosition = "Flare Point",
      launchFlaresBtn = "/Controls/Flares Button", missileAlert = hud "Missile Alert",
      suspenseAudioSource = "Suspense",
    },
    -- Clear of the jet, so that a missile which takes the bait misses it, yet in view of the chase camera.
    object "Flare Point" { position = { 0, -9, 12 } },
    object "Suspense" { AudioSource { loop = true, playOnEnable = false, volume = 0.45 } },
  }
end

local function instruments()
  return FighterHUDSystem {
    HUD_Camera = "/HUD Lens", HUDCanvas = "/HUD Lens/Plane", lowAltitudeWarning = hud "Low Altitude",
    speedSlider = hud "Speed/Bar", altitudeSlider = hud "Altitude/Bar",
    speedAndAltInfo = { speedText = hud "Speed/Value", altText = hud "Altitude/Value" },
    vectorHUDInfo = { vector = hud "Flight Path", vectorPanel = hud "Instruments" },
    cockpitHUDInfo = {
      cockpitPanel = hud "Cockpit", hLinesParent = hud "Ladder", hLinesChild = hud "Rungs",
      directionText = hud "Heading",
      DirectionSteps = { hud "North", hud "East", hud "South", hud "West" },
    },
  }
end

local function scope(kind, fields)
  local canvas = ("/%s Table/Canvas"):format(kind)
  return merge({
    rootPanel_WorldSpace = canvas, contentPanel_WorldSpace = canvas .. "/Units",
    mapItemTemplate = template "hud/Blip",
    rootPanel = hud(kind), backgroundPanel = hud(kind .. "/Scope"), mapSize = 1,
  }, fields)
end

-- The jet is tagged "Flare" while one burns.
local function scopes()
  local function distant(tag, sprite, tint) return { tag, sprite, tint, true, "hud/arrow", tint } end
  return {
    FighterRadarSystem(scope("Radar", {
      showWhenGameStart = true, mapItemSize = 860, directionPanel = hud "Rose",
      radarCameraRoot = "/Radar Table/Camera Root", radarCamera = "/Radar Table/Camera",
      circleInfoArray = {
        radarDetectCircle = { hud "Detection Ring", 5000 },
        missileAttackCircle = { hud "Missile Ring", 4000 },
        machineGunAttackCircle = { hud "Gun Ring", 2600 },
      },
      mapItemInfos = {
        { "Ally", "hud/friend", color.ally },
        distant("Enemy", "hud/foe", color.threat),
        { "Missile", "hud/missile", color.accent },
        { "Player", "hud/jet", color.hud },
        { "Flare", "hud/jet", color.hud },
      },
      missileAlertUI = hud "Missile Alert", missileAlertAudio = "Alert Tone",
    })),
    FighterSateliteSystem(scope("Map", {
      mapItemSize = 90, sateliteCameraRoot = "/Map Table/Camera Root", sateliteCamera = "/Map Table/Camera",
      mapItemInfos = {
        { "Ally", "hud/friend", color.ally },
        { "Enemy", "hud/foe", color.threat },
        { "Player", "hud/jet", color.hud },
        { "Flare", "hud/jet", color.hud },
      },
    })),
    object "Alert Tone" {
      AudioSource { clip = "alerts/missile_warning_loop", playOnEnable = false, volume = 0.5 },
    },
  }
end

-- For the body of "Fighter".
function weapons.fighter()
  return {
    health(), gun(), missiles(), flares(), instruments(), scopes(),
    BeginHandler {
      calls = {
        own("MachineGunStateUISettings.SetColor", true), own("MissileStateUISettings.SetColor", true),
      },
    },
  }
end

-- For the body of the main camera.
function weapons.camera()
  return { BloodScreenEffect { bloodShader = "blood", mainTexture = "hud/blood", edgeSharpness = 1 } }
end

-- Fields of a jet's `FighterConfiguration`. A mission's manager replaces the missiles with the chosen ones.
function weapons.configuration()
  return {
    bulletTemplate = template "weapons/PlayerBullet", openFireEffect = template "effects/MuzzleFlash",
    openFireAudio = "weapons/gun_loop",
    generalMissileTemplate = template "weapons/Short1", specialMissileTemplate = template "weapons/Long1",
    SuperMissileTemplate = template "weapons/Super1",
    unitDieEffect = template "effects/PlayerHit", UnitDestroyEffect = template "effects/PlayerDestroyed",
  }
end

return weapons
