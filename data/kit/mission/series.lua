-- Makes a mode's scene and its `Levels` assets from its level files, which docs/missions.md describes.
local level_kit = require "kit/level"
local loot = require "kit/mission/loot"
local results = require "kit/mission/panels/results"
local rig = require "kit/mission/rig"
local rings = require "kit/mission/rings"
local scopes = require "kit/mission/hud/scopes"
local world = require "kit/world"
local series = {}


local function each(levels, make)
  local made = {}
  for number, level in ipairs(levels) do made[number] = make(level, number) end
  return made
end

local function asset_name(mode, number) return ("%s %02d"):format(mode.name, number) end
local function root_name(number) return ("Level %02d"):format(number) end

local function fighter_fields(side, values)
  values = merge(level_kit.FIGHTER_VALUES, values)
  return {
    [side .. "JetHP"] = values.life, [side .. "JetCruisingSpeed"] = values.cruise,
    [side .. "JetMaxSpeed"] = values.top, [side .. "JetCollideLossPercent"] = values.collide,
  }
end

-- The names of the mode's assets, "Campaign 01" and so on.
function series.asset_names(mode)
  return each(mode.levels, function(_, number) return asset_name(mode, number) end)
end

function series.assets(mode)
  return each(mode.levels, function(level, number)
    return Levels(asset_name(mode, number))(merge(
      {
        levelNumber = tostring(number), levelName = level.name, description = level.briefing,
        completionReward = level.cash, levelXp = level.xp, hasCheckPoint = level.checkpoint ~= nil,
        LevelType = level.kind, Hangar = 3,
      },
      fighter_fields("enemy", level.fighters), fighter_fields("ally", level.wingmen), level.fields
    ))
  end)
end

local function place(path, position, heading, dive)
  return position and { call(path, "position", position),
                        call(path, "rotation", { dive or 0, heading or 0, 0 }) } or false
end

local function write(path, text) return call(path, "Text.text", text) end

-- What the level changes in the rig as it is switched on.
local function preparation(mode, level, number)
  return {
    place("/Fighter", level.start, level.heading, level.dive),
    place("/Checkpoint", level.checkpoint, level.heading),
    write("/Briefing/Number", ("%s  %02d"):format(mode.title, number)),
    write("/Briefing/Cash/Value", tostring(level.cash)),
    write("/Briefing/Experience/Value", level.xp .. " XP"),
    call("/Briefing/Rewards", "SetActive", level.cash > 0),
    write("/Objective/Task", level.objective),
    scopes.chart(level.map),
  }
end

local function level_root(mode, level, number)
  local units = { { "Enemies", true }, { "Allies", true } }
  return object(root_name(number)) {
    active = false,
    LevelHandler { _soMap = world.map(level.map), _gosGroupToHandleOnEnableWithDelay = { {}, { units } } },
    CreationHandler { calls = preparation(mode, level, number) },
    level.map == "Sea" and SeaLevel {},
    level_kit.forces(merge(level.forces, { active = false, fighters = level.fighters })),
    world.weather(level.weather, level.weather_changes),
    level.rings and rings.course(level.rings, level.start) or false,
    level.scenery or {},
  }
end

local function has_chests(mode)
  for _, level in ipairs(mode.levels) do
    if level.chest then return true end
  end
  return false
end

-- `kind` is the manager's component, `GameManager` unless the scene asks for another.
local function manager(mode, roots, kind, fields)
  local chests = has_chests(mode) and loot.manager_fields(mode.levels) or {}
  return (kind or GameManager)(merge(rig.combat_fields, results.rank_fields("/Results/Fail Panel", "_Failed"), chests, {
    Levels = roots, levelAssets = series.asset_names(mode), _isWaypointLevelOn = mode.levels[1].rings ~= nil,
    missionCompleteXp = "/Results/Pass Panel/Experience/Value", _checkRewarded = "/Results/Pass Panel/Sheet",
    missionFailedPanel = "/Results/Fail Panel",
    -- A level's `start` has the last word on where the player begins, except where the mode takes off.
    TakeOffPoint = mode.take_off and "/Take Off Point" or "/Fighter", checkPointLocation = "/Checkpoint",
    FadeScreen = "/Interludes/Fade Screen",
  }, fields or {}))
end

-- A mode is { name, title, levels [, take_off] }. `take_off` = { position, heading } is where the manager puts
-- the player on the one level that starts there, which then has no `start`.
-- `o` has the scene's name and its on_success calls. It may have on_failure calls in place of the fail panel,
-- further panels among its results, a further body for the jet (`fighter`) and further `objects`, and another
-- `manager` component with its further `manager_fields` and `on_start` calls for the end of the briefing.
function series.scene(mode, o)
  local roots = each(mode.levels, function(_, number) return "/Levels/" .. root_name(number) end)
  local function game(operation) return call("/Game", "GameManager." .. operation) end
  return {
    rig.scene {
      name = o.name,
      manager = manager(mode, roots, o.manager, o.manager_fields),
      on_start = o.on_start,
      fighter = { FighterCenterControlSystem { waypoints = rings.paths(roots[1], mode.levels[1].rings or {}) },
                  o.fighter or {} },
      before_start = game "Open_MissionStartPanel",
      on_success = {
        call("/Results/Fail Panel", "SetActive", false), o.on_success,
        has_chests(mode) and call("/Game", "GameManager.ToggleCardRevealSystem", true) or {},
      },
      on_failure = o.on_failure or game "OnMissionFailed",
      results = { results.pass_panel(), results.fail_panel(), o.results or {},
                  results.rate_us "GameManager" },
    },
    world.surface(),
    has_chests(mode) and { loot.stage(), loot.screen() } or {},
    object "Levels" {
      LevelsManager { _terrainGenerator = "/Terrain", _waterRenderer = "/Water", _levelHandlers = roots },
      each(mode.levels, function(level, number) return level_root(mode, level, number) end),
    },
    mode.take_off and object "Take Off Point" {
      position = mode.take_off[1], rotation = { 0, mode.take_off[2], 0 },
    } or false,
    o.objects or {},
  }
end

return series
