-- The forces of a level; docs/levels.md describes them.
--
--   level.forces {
--     { level.fighters { at = { 0, 1800, 1500 }, { 2, "Easy" }, { 3, "Medium" } } },
--     { level.target("Battleship", { 900, 0, 2500 }, { turrets = { "Gun", "Missile" }, guarded = true }) },
--     allies = { level.wingmen { at = { 0, 1800, -300 }, { 2, "Medium" } } },
--   }
local level = merge(require "kit/level/pieces", {})

local SUCCEED = call("/MissionManager", "MissionManager.MissileSuccess")
local FAIL = call("/MissionManager", "MissionManager.MissionFailure")
local ONE_GOAL_MET = call("Goals", "SpawnSequencer.TargetDestroyed")

-- Lists of pieces may be nested to any depth.
local function flatten(list, into)
  into = into or {}
  if list.body or list.goal then
    into[#into + 1] = list
  else
    for _, item in ipairs(list) do flatten(item, into) end
  end
  return into
end

-- Pieces that are there to be fought, but need not be beaten.
function level.optional(pieces)
  local list = {}
  for i, piece in ipairs(flatten(pieces)) do
    list[i] = { body = piece.body, optional_fighters = piece.fighters, squadron = piece.squadron }
  end
  return list
end

-- Each piece gets an object of its own, so that the names inside it are found first.
local function groups(pieces)
  local objects, goals = {}, {}
  for i, piece in ipairs(pieces) do
    local name = "Group " .. i
    objects[i] = object(name) { piece.goal and piece.goal(ONE_GOAL_MET) or piece.body }
    if piece.goal then goals[#goals + 1] = name end
  end
  return objects, goals
end

local function any(pieces, flag)
  for _, piece in ipairs(pieces) do
    if piece[flag] then return true end
  end
  return false
end

-- The enemy fighters of the pieces, made with the level's `values`.
local function with_values(pieces, values)
  if not values then return pieces end
  local made = {}
  for i, piece in ipairs(pieces) do
    made[i] = piece.squadron and merge(piece, { body = level.spawner("Enemy", piece.squadron, values) }) or piece
  end
  return made
end

-- The stage's sequencer is beside its units and not above them, where the kill rules would count some twice.
local function stage(number, spec, afterwards, values)
  local pieces = with_values(flatten(spec), values)
  local objects, goals = groups(pieces)
  if any(pieces, "fighters") then
    goals[#goals + 1] = "Fighters Down"
    objects[#objects + 1] = object "Fighters Down" {
      AIFighterSpawnerCounter { faction = "Enemy", allSpawnerRoundIsEndEvent = ONE_GOAL_MET },
    }
  end
  if #goals == 0 then error(("stage %d has nothing to beat"):format(number), 3) end

  local calls = { afterwards, spec.on_done }
  if spec.seconds then
    objects[#objects + 1] = object "Time Limit" { level.clock(spec.seconds, FAIL) }
    calls[#calls + 1] = call("Time Limit", "SetActive", false)
  end
  return object("Stage " .. number) {
    active = number == 1,
    objects,
    object "Goals" { SpawnSequencer { childs = goals, _onAllTargetsDestroyed = calls } },
  }
end

-- The first two children of a level's root: "Enemies" and "Allies". Each stage appears when the one before it
-- is beaten, and the last passes the mission. `fighters` has the values of the enemy fighters, if the level
-- has its own.
function level.forces(spec)
  local stages, harassed = {}, false
  for i, stage_spec in ipairs(spec) do
    local pieces = flatten(stage_spec)
    harassed = harassed or any(pieces, "optional_fighters")
    -- A counter watches every enemy spawner that is running.
    if harassed and any(pieces, "fighters") then
      error(("stage %d needs its fighters beaten while optional ones are about"):format(i), 2)
    end
    if any(pieces, "boss") and i < #spec then error(("stage %d has a boss, which ends the mission"):format(i), 2) end
    stages[i] = stage(i, stage_spec, i < #spec and call("Stage " .. i + 1, "SetActive", true) or SUCCEED,
                      spec.fighters)
  end
  return {
    object "Enemies" { active = spec.active, stages },
    object "Allies" { active = spec.active, (groups(flatten(spec.allies or {}))) },
  }
end

-- Every variant of a fighter's template that the levels of these modes ask for: its name under
-- "units/fighters/" and what it is made of.
function level.fighter_variants(modes)
  local variants = {}
  for _, mode in ipairs(modes) do
    for _, spec in ipairs(mode.levels) do
      for _, stage_spec in ipairs(spec.fighters and spec.forces or {}) do
        for _, piece in ipairs(flatten(stage_spec)) do
          for _, round_spec in ipairs(piece.squadron or {}) do
            local name, made = level.fighter_template("Enemy", piece.squadron, round_spec, spec.fighters)
            variants[name] = made
          end
        end
      end
    end
  end
  return variants
end

return level
