-- The training flight: the choice of controls, steering, throttle, a course of rings, and one weapon after
-- another against five training jets. `TutorialManager` runs the steps below in order; each waits its
-- `DelayBeforeDisplay` in real seconds, shows its card and raises `OnStepDisplayed`.
local motion = require "kit/motion"
local results = require "kit/mission/panels/results"
local rig = require "kit/mission/rig"
local rings = require "kit/mission/rings"
local scopes = require "kit/mission/hud/scopes"
local training = require "kit/mission/panels/training"
local ui = require "kit/ui"
local world = require "kit/world"

local SCHEMES = { Joystick = "Use Joystick", TouchPad = "Use TouchPad", Gyro = "Use Tilt" }
local RING_POINTS = {
  { 0, 1700, -200 }, { 260, 1760, 500 }, { 120, 1820, 1200 }, { -280, 1760, 1850 }, { -420, 1680, 2550 },
  { -120, 1640, 3250 },
}

local function tutorial(operation, ...) return call("/Game", "TutorialManager." .. operation, ...) end
local function say(line) return tutorial("PlayAudioSfx", asset("Training " .. line)) end
local function show(path, shown) return { Go = path, IsActive = shown ~= false } end
local function next_on_death() return call("/Training", "TutorialUIHandler.NextTutorialStep") end

-- The training jets fly where the player's spawn points put them, and each kill moves the lesson on.
local function trainee(name, jet, armed)
  return instance(("units/fighters/Enemy Easy %s"):format(jet)) {
    name = name, active = false,
    AIFighterLifeSystem { _onDeath = next_on_death() },
    AIFighterAimSystem { enabled = armed },
    AIFighterMachineGunSystem { enabled = armed },
    AIFighterMissileSystem { enabled = armed },
    AIFighterSensorSystem { enabled = armed },
  }
end

local function training_jets()
  return object "Training Jets" {
    trainee("Gun Drone", "F5", false),
    trainee("Missile Drone", "F4", false),
    trainee("Gunner", "Mig29", true),
    trainee("Launcher", "F16", true),
    trainee("Last Bandit", "J20", true),
  }
end

-- Steps

-- `lerp` eases the clock to `scale` over so many seconds; without it the clock is set at once. Easing needs a
-- running clock, so a step after one that stops it must not ease.
local function step(name, o)
  return {
    Name = name, DelayBeforeDisplay = o.delay or 1, TargetTimeScale = o.scale or 1,
    LerpTimeScale = o.lerp ~= nil, LerpDuration = o.lerp or 0.2, UseHighlightEffect = o.highlight or false,
    IsAutoShowNextStep = o.auto or false, GosRelevantToCurrentStep = o.card and { "/Training/" .. o.card } or {},
    GosToActivateAndDeactivate = o.show or {}, OnStepDisplayed = o.calls or {},
  }
end

local CONTROLS = "/Controls/"
local WEAPONS = CONTROLS .. "Weapon Buttons/"
local FLIGHT = CONTROLS .. "Flight Buttons/"

local steps = {
  step("Choose controls", {
    delay = 0.5, show = { show "/Training/Choice" },
    calls = {
      tutorial("SetRotationInputStepStartedState", false), tutorial("SetRotationInputStepCompletedState", false),
      tutorial("ActivateRingPath", false), tutorial "TutorialPanelDisplayed", say "choose",
      rig.objective "LEARN TO FLY",
    },
  }),
  step("Steer", {
    delay = 0.4, highlight = true, scale = 0.75, lerp = 0.3,
    calls = {
      tutorial("SetRotationInputStepStartedState", true), tutorial("ToggleControlsUI", true),
      tutorial("ToggleRotationControlsUI", true), tutorial("ToggleControlsTutorialPnlUI", true), say "steer",
    },
  }),
  step("Throttle", {
    delay = 0.6, highlight = true, scale = 0.75, lerp = 0.3, card = "Throttle Card",
    show = { show(FLIGHT .. "Throttle Button"), show(FLIGHT .. "Brake Button") },
    calls = {
      tutorial("ToggleControlsTutorialPnlUI", false), tutorial("ToggleRotationControlsUI", false),
      tutorial("ToggleThrottleHighlighterUI", true), say "throttle",
    },
  }),
  step("Rings", {
    delay = 0.6, card = "Rings Card", show = { show "/Rings" },
    calls = {
      tutorial("ToggleThrottleHighlighterUI", false), tutorial("ActivateRingPath", true), say "rings",
      rig.objective "FLY THROUGH THE RINGS",
    },
  }),
  step("Cannon", {
    delay = 1.5, card = "Cannon Card", show = { show(WEAPONS .. "Gun Button") },
    calls = {
      tutorial("ActivateRingPath", false), tutorial "ActivateDummyEnemyBulletShooterJet", say "cannon",
      rig.objective "SHOOT DOWN THE DRONE",
    },
  }),
  step("Missile", {
    delay = 1.5, card = "Missile Card",
    show = { show(WEAPONS .. "Missile Button"), show(WEAPONS .. "Target Button") },
    calls = { tutorial "ActivateDummyEnemyMissileShooterJet", say "missile", rig.objective "LOCK ON AND FIRE" },
  }),
  step("Dogfight", {
    delay = 1.5, card = "Dogfight Card",
    show = { show(FLIGHT .. "Evade Button"), show(WEAPONS .. "Flares Button"), show(WEAPONS .. "Shield Button") },
    calls = { tutorial "ActivateEnemyBulletShooterJet", say "bandit", rig.objective "SHOOT HIM DOWN" },
  }),
  step("Salvo", {
    delay = 1.5, card = "Salvo Card", show = { show(WEAPONS .. "Multi Button") },
    calls = {
      tutorial "DeactivateEnemyBulletShooterJet", tutorial "ActivateEnemyMissileShooterJet", say "salvo",
      rig.objective "FIRE A SALVO",
    },
  }),
  step("Last bandit", {
    delay = 1.5, card = "Last Card", show = { show(WEAPONS .. "Super Button") },
    calls = {
      tutorial "DeactivateEnemyMissileShooterJet", tutorial "ActivateLastEnemyJet", say "last",
      rig.objective "DESTROY THE LAST BANDIT",
    },
  }),
  step("Complete", {
    delay = 1.2,
    calls = { tutorial "DeactivateLastEnemyJet", rig.succeed, tutorial "TutorialPlayed", say "complete" },
  }),
}

-- Cards

local STEER_KEYS = { "<icon=arrow_back> <icon=arrow_upward> <icon=arrow_downward> <icon=arrow_forward>" }

local cards = {
  training.card("Steer Card Joystick", {
    symbol = "control_camera", title = "STEER", button = true, keys = STEER_KEYS,
    text = "Push the stick at the lower left to bank, climb and dive.",
  }),
  training.card("Steer Card TouchPad", {
    symbol = "touch_app", title = "STEER", button = true, keys = STEER_KEYS,
    text = "Drag on the left of the screen to bank, climb and dive.",
  }),
  training.card("Steer Card Gyro", {
    symbol = "screen_rotation", title = "STEER", button = true, keys = STEER_KEYS,
    text = "Tilt the device to bank; tip it back or forward to climb or dive.",
  }),
  training.card("Throttle Card", {
    symbol = "speed", title = "THROTTLE", button = true, keys = { "W  BOOST", "S  BRAKE" },
    text = "Hold BOOST to fly faster, BRAKE to slow down and turn tighter.",
  }),
  training.card("Rings Card", {
    symbol = "radio_button_checked", title = "FLY THROUGH THE RINGS", keys = STEER_KEYS,
    text = "Follow the arrow in front of your jet through every ring.",
  }),
  training.card("Cannon Card", {
    symbol = "gps_fixed", title = "CANNON", keys = { { control = "Gun Button" } },
    text = "A drone is just ahead. Hold CANNON and keep it in your sights.",
  }),
  training.card("Missile Card", {
    symbol = "rocket_launch", title = "MISSILES", keys = { { control = "Missile Button" }, { control = "Target Button" } },
    text = "Keep the far drone ahead until it is locked, then fire a MISSILE.",
  }),
  training.card("Dogfight Card", {
    symbol = "warning", title = "BANDIT ON YOUR SIX",
    keys = { { control = "Evade Button" }, { control = "Flares Button" }, { control = "Shield Button" } },
    text = "EVADE rolls you clear, FLARES fool missiles, SHIELD takes hits.",
  }),
  training.card("Salvo Card", {
    symbol = "auto_awesome_motion", title = "SALVO", keys = { { control = "Multi Button" } },
    text = "SALVO fires a missile at every target that you have locked.",
  }),
  training.card("Last Card", {
    symbol = "local_fire_department", title = "LAST BANDIT", keys = { { control = "Super Button" } },
    text = "Use everything. The SUPER missile follows him through any turn.",
  }),
}

-- The three schemes' own panels.
local function scheme(name)
  return {
    PnlNormal = CONTROLS .. name, PnlSelected = "/Pause Screen/" .. SCHEMES[name] .. "/Selected",
    PnlSelected_CS = training.choice_mark("/Training/", SCHEMES[name]),
    PnlTutorial = "/Training/Steer Card " .. name, RotationControls = "/Training/Steering Marker " .. name,
    ThrottleHighlighter = "/Training/Throttle Marker " .. name,
  }
end

local function manager()
  return TutorialManager(merge(rig.game_fields, training.choice_fields "/Training/", {
    _tutorialSteps = steps,
    _controlsUI = { CONTROLS .. "TouchPad", CONTROLS .. "Joystick", CONTROLS .. "Gyro" },
    _btnsUI = {
      FLIGHT .. "Throttle Button", FLIGHT .. "Brake Button", FLIGHT .. "Evade Button", WEAPONS .. "Gun Button",
      WEAPONS .. "Missile Button", WEAPONS .. "Multi Button", WEAPONS .. "Super Button",
      WEAPONS .. "Flares Button", WEAPONS .. "Shield Button", WEAPONS .. "Target Button",
    },
    _clsEnemyJets = {
      BulletShooterJet = "/Training Jets/Gunner", DummyBulletShooterJet = "/Training Jets/Gun Drone",
      MissileShooterJet = "/Training Jets/Launcher", DummyMissileShooterJet = "/Training Jets/Missile Drone",
      LastJet = "/Training Jets/Last Bandit",
    },
    _clsTutorialPanels = {
      DarkPanel = "/Training Shade/Dark Panel", EnemySpawner = "/Training Jets",
      ControlSelectionPanel = "/Training/Choice",
    },
    _clsControlSettings = {
      JoystickControls = scheme "Joystick", TouchpadControls = scheme "TouchPad", GyroControls = scheme "Gyro",
    },
    _clsScripts = {
      MissionManager = "/MissionManager", FighterSwitcher = "/Fighter", FighterHardwareInputSystem = "/Fighter",
      FighterCenterControlSystem = "/Fighter", FighterMissileSystem = "/Fighter",
    },
    _vibrationOn = "/Pause Screen/Vibration/On", _cameraShake = "/Pause Screen/Camera Shake/On",
    _invertToggleON = "/Pause Screen/Invert/On", _sensitivitySlider = "/Pause Screen/Sensitivity",
    _pausePanel = "/Pause Screen/Pause Panel",
  }))
end

-- Results

local function leave(command)
  return { tutorial "ShowInterstitialAd", call("/Interface", "UIManager." .. command) }
end

local LESSONS = { "CONTROLS", "STEERING", "THROTTLE", "RINGS", "CANNON", "MISSILES", "EVASION", "SALVO" }

-- What the training covered, ticked off in two columns.
local function lessons()
  local items = {}
  for i, lesson in ipairs(LESSONS) do
    local column, row = (i - 1) // 4, (i - 1) % 4
    items[i] = ui.label("Lesson " .. i) {
      text = "<color=#5CFF9A><icon=check_circle></color>  " .. lesson, style = "heading", fontSize = 20,
      align = "left", anchor = "top-left", position = { 28 + 272 * column, -22 - 52 * row },
      size = { 260, 40 },
    }
  end
  return ui.panel "Lessons" {
    style = "card", anchor = "top-left", position = { 36, -150 }, size = { 568, 232 }, motion.pop(0.45),
    items,
  }
end

local function pass_panel()
  return results.sheet "Pass Panel" {
    kicker = "TRAINING", verdict = "COMPLETE", tint = "#FBE25D",
    lessons(),
    ui.label "Advice" {
      text = "Your squadron is waiting in the hangar.", style = "body", color = "#9DB4D0", align = "left",
      anchor = "top-left", position = { 38, -396 }, size = { 560, 40 },
    },
    results.buttons("Buttons", {
      { "Restart", "FLY AGAIN", "replay", leave "RestartLevel" },
      { "Next", "CONTINUE", "double_arrow", leave "NextLevel" },
    }),
  }
end

local function fail_panel()
  return results.sheet "Fail Panel" {
    kicker = "TRAINING", verdict = "SHOT DOWN", tint = "#FF4D45",
    results.buttons("Buttons", {
      { "Home", "HANGAR", "home", leave "QuitToMainMenu" },
      { "Retry", "TRY AGAIN", "replay", leave "RestartLevel" },
    }),
  }
end

local briefing = {
  call("/Briefing/Start Panel", "SetActive", true), call("/Briefing/Number", "Text.text", "FLIGHT SCHOOL"),
}

return {
  rig.scene {
    name = "Tutorial",
    tutorial = true,
    manager = manager(),
    fighter = { FighterCenterControlSystem { waypoints = rings.paths("/Rings", RING_POINTS) } },
    before_start = briefing,
    on_start = { call("/Briefing/Start Panel", "SetActive", false), tutorial "StartTutorial" },
    on_success = { call("/Results/Pass Panel", "SetActive", true), call("/Training", "SetActive", false) },
    on_failure = {
      call("/Results/Fail Panel", "SetActive", true), call("/Training", "SetActive", false),
      tutorial "TutorialFailed",
    },
    results = { pass_panel(), fail_panel() },
    cockpit = { "/Training", "/Training Shade" },
  },
  object "Chart" { CreationHandler { calls = scopes.chart "England" } },
  world.surface "England",
  world.weather "noon",
  rings.course(RING_POINTS, { 0, 1700, -3000 }) { active = false },
  training_jets(),
  training.screens(cards, { training.steering_markers(), training.throttle_markers() }),
}
