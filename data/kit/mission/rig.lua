-- Everything that the five mission scenes share: the player, the world, the course of a mission and its
-- screens. A scene is `rig.scene { ... }` beside its own enemies; kit/mission/series.lua is an example.
local ui = require "kit/ui"
local area = require "kit/mission/area"
local briefing = require "kit/mission/panels/briefing"
local catalogue = require "kit/weapons/catalogue"
local distances = require "kit/mission/panels/distances"
local interludes = require "kit/mission/panels/interludes"
local objective = require "kit/mission/panels/objective"
local pause = require "kit/mission/panels/pause"
local player = require "kit/player"
local results = require "kit/mission/panels/results"
local settings = require "kit/settings"
local showcase = require "kit/mission/showcase"
local rig = {}

local AREA = 12000
local COCKPIT = { "/HUD", "/Controls", "/Notices", "/Objective" }

local function show(path, shown) return call(path, "SetActive", shown) end
local function fighter(operation, ...) return call("/Fighter", operation, ...) end

rig.succeed = call("/MissionManager", "MissionManager.MissileSuccess")
rig.fail = call("/MissionManager", "MissionManager.MissionFailure")

-- The calls that announce a new task.
function rig.objective(text)
  return { call("/Objective/Task", "Text.text", text), show("/Objective/Strip", false),
           show("/Objective/Strip", true) }
end

-- The calls that hand the jet to the player, or take it away.
local function flying(on)
  local screens = {}
  for i, screen in ipairs(COCKPIT) do screens[i] = show(screen, on) end
  return {
    screens,
    fighter(on and "PlayerHandler.EnablePlayer" or "PlayerHandler.DisablePlayer"),
    fighter("FighterDetectValidBattleArea.enabled", on),
  }
end

-- The instruments and controls would clutter the pause screen, and so would a scene's `further` screens.
local function cockpit_seen(seen, further)
  local calls = {}
  for _, screen in ipairs(COCKPIT) do calls[#calls + 1] = call(screen, "Canvas.enabled", seen) end
  for _, screen in ipairs(further or {}) do calls[#calls + 1] = call(screen, "Canvas.enabled", seen) end
  return calls
end

local stand_down = {
  flying(false),
  fighter("PlayerHandler.ToggleCollidersState", false),
  fighter("PlayerHandler.ShieldCollected", true),
  show("/Fighter/Sounds", false),
  show("/Radio", false),
}

-- The fields that every `Game` has.
rig.game_fields = {
  generalMissiles = catalogue.templates "Short", specialMissiles = catalogue.templates "Long",
  _superMissiles = catalogue.templates "Super",
  missionName = "/Briefing/Mission Name", _missionResetPanel = "/Interludes/Reset Panel",
}

-- Those of a `CombatMode`. Its results need a "Pass Panel" with a "Cash" and a rank, and "Rate Us".
rig.combat_fields = merge(
  rig.game_fields, settings.marks "/Pause Screen/", results.rank_fields("/Results/Pass Panel", ""),
  {
    missionManager = "/MissionManager",
    fighterSwitcher = "/Fighter", fighterCenterControlSystem = "/Fighter", hardwareInputSystem = "/Fighter",
    FMS = "/Fighter", SRM_DATA = catalogue.assets "short", LRM_DATA = catalogue.assets "long",
    JoyStick = "/Controls/Joystick", TouchPad = "/Controls/TouchPad", Gyro = "/Controls/Gyro",
    radioTransmissionRadioSource = "/Radio", gameplayAudioSource = "/Game",
    MissionStartPnl = "/Briefing/Start Panel", pausePanel = "/Pause Screen/Pause Panel",
    missionCompletePanel = "/Results/Pass Panel", missionCompleteReward = "/Results/Pass Panel/Cash/Value",
    newXpSlider = "/Results/Pass Panel/New Bar", rateUs = "/Results/Rate Us",
  }
)

local function course(o)
  return object "MissionManager" {
    MissionManager {
      describeMission = true, figherAnimator = "/Fighter/Showcase", BG = "/Briefing/Curtain",
      BGFadeSpeed = 1.6,
      typeText = "/Briefing/Typed Text", sentenceArray = { "" }, typeAudio = "ui/typing", audioVolume = 0.3,
      -- Game seconds, of which the briefing's slow motion makes three real ones each.
      lettersPerSecond = 0.018, finalSentenceWait = 1,
      missionBeforeStartEvent = { flying(false), o.before_start or {} },
      missionStartEvent = { flying(true), o.on_start or {} },
      missionSuccessEvent = {
        o.on_success or {}, call("/Quests", "QuestManager.OnAchieveQuestGoal", "COMPLETE_MISSION"), call(".", "MissionManager.DestroyEnemyAndAllyJets"), stand_down,
      },
      missionFailureEvent = { o.on_failure or {}, stand_down },
    },
  }
end

local function jet()
  return {
    position = { 0, 1700, -3000 },
    FighterCenterControlSystem {
      missionManager = "/MissionManager",
      sensitivitySlider = "/Pause Screen/Sensitivity", InvertToggleON = "/Pause Screen/Invert/On",
    },
    FighterDetectValidBattleArea { stayTimeOutEvent = rig.fail },
    FighterLifeSystem {
      _levelEndEvent = { flying(false), rig.fail },
      _jetRespawnEvent = show("/Interludes/Respawn Panel", true),
      checkPointEvent = { fighter "FighterLifeSystem.PlayUnitDieEffect",
                          show("/Interludes/Checkpoint Panel", true) },
    },
    showcase(),
  }
end

-- name, for analytics; manager, the component of the object "Game"; results, the panels of "Results";
-- before_start, on_start, on_success, on_failure, the scene's own calls; fighter, a further body for the
-- jet; leave and pause, for the pause screen; objective, a further body for the screen "Objective"; cockpit,
-- further screens that the pause screen hides; tutorial, true for the training flight.
function rig.scene(o)
  return {
    object "Scene" { Scene_Manager { _firebaseEvent = "Scene_" .. o.name } },
    area(AREA),
    player(jet(), AREA, o.fighter),
    object "Game" { o.manager, AudioSource {} },
    object "Radio" { AudioSource { volume = 0.25 } },
    object "Quests" { require("kit/rewards").quest_manager() },
    course(o),
    object "Checkpoint" {
      Checkpoint { FighterLife = "/Fighter", fighterCamera = "/Fighter",
                   fighterCenterControlSystem = "/Fighter" },
    },
    object "Interface" {
      UIManager {
        _controlsHandler = "/Controls",
        _events = {
          PauseGame = cockpit_seen(false, o.cockpit), ResumeGame = cockpit_seen(true, o.cockpit),
          -- The fight goes on behind the loading screen, and must not cost the player anything.
          RestartLevel = stand_down, QuitToMainMenu = stand_down,
        },
      },
    },
    objective()(o.objective or {}),
    briefing(),
    interludes(o.tutorial),
    pause(o.leave, o.pause),
    ui.screen "Results" { order = 60, o.results },
    distances(),
  }
end

return rig
