-- Survival: the enemy spawner's fifty rounds, one for each wave of levels/survival.lua, with a wingman at the
-- player's side. The run ends when the player is shot down, ends it from the pause screen, or clears them all.
local level = require "kit/level"
local motion = require "kit/motion"
local results = require "kit/mission/panels/results"
local rig = require "kit/mission/rig"
local scopes = require "kit/mission/hud/scopes"
local ui = require "kit/ui"
local world = require "kit/world"
local survival = require "levels/survival"
local color, faded = ui.color, ui.faded

local ARENA = { 0, 1800, 600 }
local ARENA_RADIUS = 1500
local VERDICT = "/Results/Pass Panel/Sheet/Verdict"

local function game(operation) return call("/Game", "SurvivalMode." .. operation) end

-- The result sheet's headline, which says how the run ended.
local function verdict(text, tint)
  return { call(VERDICT, "Text.text", text), tint and call(VERDICT, "Text.color", tint) or false }
end

local function rounds()
  local list = {}
  for i, wave in ipairs(survival.waves) do list[i] = { wave.count, wave.difficulty, wave.jet } end
  return list
end

-- Child 0 of the root holds the enemies, child 1 the allies. Both wait for the end of the briefing.
local function forces()
  return object "Survival" {
    active = false,
    object "Enemies" {
      active = false,
      level.spawner("Enemy", merge({
        at = { ARENA[1], ARENA[2], ARENA[3] + ARENA_RADIUS }, radius = ARENA_RADIUS, every = 2.5,
        patrol = "AroundSpawner", on_kill = game "OnEnemyKill",
      }, rounds())),
      object "All Waves Down" {
        AIFighterSpawnerCounter {
          faction = "Enemy", allSpawnerRoundIsEndEvent = { verdict "ALL 50 WAVES", rig.succeed },
        },
      },
    },
    object "Allies" {
      active = false,
      -- One wingman at a time; another joins when he is lost.
      level.spawner("Ally", {
        at = { -250, 1700, -2300 }, route = level.circle(ARENA, ARENA_RADIUS * 0.8), every = 6,
        { 1, "Hard", "F18" }, { 1, "Hard", "F18" }, { 1, "Hard", "F16" }, { 1, "Hard", "F18" },
        { 1, "Hard", "F16" }, { 1, "Hard", "F18" },
      }),
    },
  }
end

-- In flight: the wave and the fighters left in it, under the compass.
local function wave_strip()
  local function figure(name, caption, width)
    return {
      ui.label(name .. " Caption") { text = caption, style = "caption", fontSize = 13, fit = "Width",
                                     height = 32 },
      ui.label(name) { text = "1", style = "number", fontSize = 20, width = width, height = 32, align = "left" },
    }
  end
  return ui.row "Wave Strip" {
    anchor = "top", position = { 0, -14 }, height = 34, fit = "Width", padding = { 22, 0 }, spacing = 8,
    align = "center",
    Image { shape = { slant = 9, paint = "#07122AB0", outline = 1, outlineColor = faded(color.accent, 0.6) } },
    ui.icon "Symbol" { symbol = "waves", color = color.accent, size = 20 },
    figure("Wave", "WAVE", 30),
    ui.image "Divider" { width = 1.5, height = 18, color = faded(color.edge, 0.6) },
    ui.icon "Enemy Symbol" { symbol = "flight", color = color.threat, size = 18 },
    figure("Left", "LEFT", 20),
  }
end

-- Announces each new wave in the middle of the sky.
local function wave_alert()
  local swell = { { 0, 1.5 }, { 0.3, 1, "OutBack" }, { 1.2, 1 }, { 1.5, 0.9 } }
  local fade = { { 0, 0 }, { 0.15, 1 }, { 1.25, 1 }, { 1.5, 0 } }
  return ui.group "Wave Alert" {
    active = false, anchor = "top", position = { 0, -66 }, size = { 560, 96 },
    CanvasGroup {},
    AnimationSequence { clip = { tracks = { { ".", "scale", swell }, { ".", "CanvasGroup.alpha", fade } } } },
    AudioSource { clip = "alerts/objective_updated", volume = 0.7, playOnEnable = true },
    ui.image "Band" {
      shape = ui.cut(14, { paint = "#07122AD8", paintTo = "#0B1C3CD8", outline = 2,
                           outlineColor = faded(color.accent, 0.8), glow = 12,
                           glowColor = faded(color.accent, 0.25) }),
    },
    ui.label "Caption" { text = "INCOMING", style = "caption", fontSize = 15, color = color.accent,
                         anchor = "top-left", position = { 34, -12 }, size = { 200, 22 }, align = "left" },
    ui.label "Title" { text = "WAVE", style = "display", fontSize = 44, anchor = "bottom-left",
                       position = { 32, 10 }, size = { 170, 56 }, align = "left" },
    ui.label "Number" { text = "1", style = "display", fontSize = 44, color = color.accent,
                        anchor = "bottom-left", position = { 200, 10 }, size = { 110, 56 }, align = "left" },
    ui.label "Threat" { text = "THREAT", style = "caption", fontSize = 13, anchor = "top-right",
                        position = { -34, -14 }, size = { 160, 20 }, align = "right" },
    ui.label "Difficulty" { text = "Easy", style = "title", fontSize = 30, anchor = "bottom-right",
                            position = { -32, 14 }, size = { 200, 44 }, align = "right", color = "#FF9A3C" },
  }
end

-- On the pause screen: how this run is going, and the best so far.
local function run_summary()
  local function chip(name, caption, symbol, tint, place)
    return ui.panel(name) {
      style = "card", anchor = "bottom", position = { (place - 2.5) * 276, -66 }, size = { 260, 54 },
      motion.fade(0.1 * place),
      ui.icon "Icon" { symbol = symbol, color = tint, anchor = "left", position = { 16, 0 }, size = 28 },
      ui.label "Caption" { text = caption, style = "caption", fontSize = 12, align = "left",
                           margin = { 56, 28, 10, 5 } },
      ui.label "Value" { style = "number", fontSize = 22, color = tint, align = "left",
                         margin = { 56, 5, 10, 23 } },
    }
  end
  -- Under the buttons and the settings, which take a rectangle of this size.
  return ui.group "Run" {
    size = { 1152, 510 }, position = { 0, -22 },
    chip("This Wave", "WAVE", "waves", color.accent, 1),
    chip("Best", "FURTHEST WAVE", "emoji_events", "#FFC857", 2),
    chip("Kills", "KILLS THIS RUN", "gps_fixed", color.threat, 3),
    chip("Experience", "EXPERIENCE THIS RUN", "military_tech", "#8FD8FF", 4),
  }
end

local function leave(command) return { game "ShowInterstitalAd", call("/Interface", "UIManager." .. command) } end

local function result_panel()
  return results.sheet "Pass Panel" {
    kicker = "SURVIVAL", verdict = "RUN ENDED", tint = color.accent,
    results.stat("Waves", 1, 4, "waves", color.accent),
    results.stat("Kills", 2, 4, "gps_fixed", color.threat),
    results.stat("Cash", 3, 4, "paid", color.accent),
    results.stat("Experience", 4, 4, "military_tech", "#8FD8FF"),
    results.rank(),
    results.buttons("Buttons", {
      { "Home", "HANGAR", "home", leave "QuitToMainMenu" },
      { "Next", "FLY AGAIN", "replay", leave "NextLevel" },
    }),
  }
end

local SHEET = "/Results/Pass Panel/Sheet/"

local manager = SurvivalMode(merge(rig.combat_fields, {
  survivalProperties = { "Survival" }, survivalMode = "/Survival", fighterLifeSystem = "/Fighter",
  missionCompleteReward = SHEET .. "Cash/Value", missionCompleteXP = SHEET .. "Experience/Value",
  totalWavesCleardText = SHEET .. "Waves/Value", totalKillsText = SHEET .. "Kills/Value",
  _txtWaveIndex = "/Objective/Wave Strip/Wave", enemyInTheCurrentWave = "/Objective/Wave Strip/Left",
  newWaveAlert = "/Objective/Wave Alert", waveNum_waveAlert = "/Objective/Wave Alert/Number",
  waveDifficulty_waveAlert = "/Objective/Wave Alert/Difficulty",
  currentWave_txt = "/Pause Screen/Run/This Wave/Value", personalBest_txt = "/Pause Screen/Run/Best/Value",
  totalNumberOfKills_txt = "/Pause Screen/Run/Kills/Value",
  totalXpEarned_txt = "/Pause Screen/Run/Experience/Value",
}))

local function enemies_and_allies(on)
  return { call("/Survival/Enemies", "SetActive", on), call("/Survival/Allies", "SetActive", on) }
end

return {
  rig.scene {
    name = "Gameplay_Survival",
    manager = manager,
    fighter = { position = survival.start },
    before_start = game "Open_MissionStartPanel",
    on_start = enemies_and_allies(true),
    on_success = game "OnMissionPassed",
    on_failure = { verdict("SHOT DOWN", color.threat), game "OnMissionPassed" },
    objective = { override "Strip" { active = false }, wave_strip(), wave_alert() },
    pause = {
      ways = { { "End Run", "END RUN", "flag",
                 { verdict "RUN ENDED", call("/Pause Screen/Pause Panel", "PauseUiHandler.QuitLevel"),
                   call("/Pause Screen/Pause Panel", "SetActive", false) } } },
      items = run_summary(),
    },
    results = { result_panel(), results.rate_us "SurvivalMode" },
  },
  object "Briefing Texts" {
    CreationHandler { calls = { call("/Briefing/Number", "Text.text", "SURVIVAL  ·  50 WAVES") } },
  },
  object "Chart" { CreationHandler { calls = scopes.chart(survival.map) } },
  world.surface(survival.map),
  world.weather(survival.weather),
  forces(),
}
