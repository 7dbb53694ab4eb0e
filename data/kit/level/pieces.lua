-- What levels are made of. Each function gives a piece for `level.forces`: a body, and a `goal` if it has to be
-- dealt with. `goal` takes the call that reports this and gives the body with that call wired in.
local TARGETS = require "kit/units/targets"

local pieces = {}

local USUAL_JETS = {
  Enemy = { Easy = "F4", Medium = "Mig29", Hard = "Rafale", Ultimate = "J20" },
  Ally = { Easy = "F5", Medium = "F16", Hard = "F18", Ultimate = "F22" },
}

local function facing(from, to) return math.deg(math.atan(to[1] - from[1], to[3] - from[3])) end
local function distance(a, b) return math.sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2 + (a[3] - b[3]) ^ 2) end

-- `count` points on a level circle, clockwise from the north: a route, or places for a ring of guns.
function pieces.circle(center, radius, count)
  local points = {}
  count = count or 6
  for i = 1, count do
    local angle = 2 * math.pi * (i - 1) / count
    points[i] = { center[1] + radius * math.sin(angle), center[2], center[3] + radius * math.cos(angle) }
  end
  return points
end

local function route(points)
  local waypoints, names = {}, {}
  for i, point in ipairs(points) do
    names[i] = "Waypoint " .. i
    waypoints[i] = object(names[i]) { position = point, Waypoint {} }
  end
  return object "Route" { Route { waypoints = names }, waypoints }
end

local function round(side, squadron, spec)
  local count, difficulty = spec[1], spec[2] or "Medium"
  local role = squadron.role or squadron.raiders and "Raider" or side
  return {
    aiFighterTemplate = template(("units/fighters/%s %s %s"):format(
      role, difficulty, spec[3] or squadron.jet or USUAL_JETS[side][difficulty])),
    aiDifficultyMode = difficulty, spawnNum = count, spawnInterval = spec.every or squadron.every or 2,
    hasGroundTargets = squadron.raiders == "ground", IsHandledByRemoteConfig = spec.extra,
  }
end

-- A spawner and its route, for a scene that does without `level.forces`.
function pieces.spawner(side, squadron)
  local rounds = {}
  for i, spec in ipairs(squadron) do rounds[i] = round(side, squadron, spec) end
  local points = squadron.route or pieces.circle(squadron.at, squadron.radius or 700)
  local at = squadron.at or points[#points]
  return {
    object(side .. " Spawner") {
      position = at, rotation = { 0, squadron.heading or facing(at, points[1]), 0 },
      AIFighterSpawner {
        faction = side, spawnAIFighterRoundArray = rounds, spawnPosRandomRadius = 200, route = "Route",
        patrolMode = squadron.patrol, patrolAroundSpawner_MaxDistance = squadron.radius,
        AIFighterDeathEvent = squadron.on_kill,
      },
    },
    route(points),
  }
end

function pieces.fighters(squadron) return { body = pieces.spawner("Enemy", squadron), fighters = true } end
function pieces.wingmen(squadron) return { body = pieces.spawner("Ally", squadron) } end

local function transport(side, kind, points, options)
  return instance(("units/transports/%s %s"):format(side, kind)) {
    position = points[1], rotation = { 0, facing(points[1], points[2]), 0 },
    RouteProgressTracker { route = "Route" },
    AIFighterLifeSystem { lifeMax = options.life },
  }
end

function pieces.escort(kind, points, options)
  return { body = { route(points), transport("Ally", kind, points, options or {}) } }
end

function pieces.intercept(kind, points, options)
  local plane = transport("Enemy", kind, points, options or {})
  return {
    body = { route(points), plane },
    goal = function(done) return { route(points), plane { AIFighterLifeSystem { _onDeath = done } } } end,
  }
end

-- Turrets on the model's mounts. A guarded unit can be neither locked nor hurt until they are all down.
local function armament(kind, side, options)
  local turrets, names = {}, {}
  for i, weapon in ipairs(options.turrets or {}) do
    if i > (TARGETS[kind].mounts or 0) then error(("a %s has no mount %d"):format(kind, i), 4) end
    names[i] = "Mount" .. i
    turrets[i] = override("Hull/" .. names[i]) {
      instance(("units/targets/%s Deck %s Turret"):format(side, weapon)) { scale = 1 / TARGETS[kind].scale },
    }
  end
  for i, guard in ipairs(options.guards or {}) do
    names[#names + 1] = "Guard " .. i
    turrets[#turrets + 1] = instance(("units/targets/%s %s Turret"):format(side, guard[1])) {
      name = names[#names], position = { guard[2], 0, guard[3] },
    }
  end
  if not options.guarded then return turrets end
  if #names == 0 then error("nothing guards the " .. kind, 4) end
  return {
    turrets,
    SpawnSequencer { childs = names, Parent = { kind }, changeParentTag = true },
    override(kind) {
      tag = "Untagged",
      AIFighterLifeSystem { _canOnlyBeDestroyedAfterAllTargetsAreDestroyed = true, _myColliders = { "." } },
    },
  }
end

-- Foam on the water from the bow to a hull and a half astern, thickest just behind the stern; it goes down
-- with the ship.
local function wake(kind)
  local width, height, length = table.unpack(TARGETS[kind].size)
  return override(kind) {
    object "Wake" {
      position = { 0, 0.5 - height / 2, -length * 0.75 }, rotation = { 90, 0, 0 },
      scale = { width * 2, length * 2.5, 1 },
      MeshRenderer { mesh = "quad", material = "Wake" },
    },
  }
end

-- Straight from `at` to `to`, at `speed` units a second, and no further once wrecked.
local function voyage(kind, at, options)
  local rotation = { 0, facing(at, options.to), 0 }
  return {
    rotation = rotation, wake(kind),
    PathMover {
      anchors = { { at, rotation }, { options.to, rotation } },
      seconds = distance(at, options.to) / (options.speed or 8),
    },
    override(kind .. " Wreck") { BeginHandler { calls = call("..", "PathMover.Stop") } },
  }
end

local function unit(side, kind, at, options)
  if not TARGETS[kind] then error(("there is no unit %q"):format(tostring(kind)), 3) end
  local placed = instance(("units/targets/%s %s"):format(side, kind)) {
    position = at, rotation = { 0, options.heading or 0, 0 },
    override(kind) { AIFighterLifeSystem { lifeMax = options.life, _triggerMissionSuccess = options.boss } },
  } { armament(kind, side, options) }
  return options.to and placed(voyage(kind, at, options)) or placed
end

local function when_wrecked(kind, placed, calls)
  return placed { override(kind .. " Wreck") { EnableHandler { calls = calls } } }
end

function pieces.target(kind, at, options)
  local placed = unit("Enemy", kind, at, options or {})
  return { body = placed, goal = function(done) return when_wrecked(kind, placed, done) end }
end

-- A unit whose wreck passes the mission, whatever else is still about.
function pieces.boss(kind, at, options)
  local piece = pieces.target(kind, at, merge(options or {}, { boss = true }))
  piece.boss = true
  return piece
end

function pieces.friend(kind, at, options) return { body = unit("Ally", kind, at, options or {}) } end

function pieces.protect(kind, at, options)
  local placed = unit("Ally", kind, at, options or {})
  -- The kill rules fail the mission themselves for a cargo ship.
  if kind == "Cargo Ship" then return { body = placed } end
  return { body = when_wrecked(kind, placed, call("/MissionManager", "MissionManager.MissionFailure")) }
end

-- The same unit at each of the points.
function pieces.targets(kind, points, options)
  local list = {}
  for i, point in ipairs(points) do list[i] = pieces.target(kind, point, options) end
  return list
end

-- Units in line astern, the first going from `from` to `to`. `make` is `target` unless given.
function pieces.convoy(kinds, from, to, options, make)
  local list, length, behind = {}, distance(from, to), 0
  local function astern(point)
    local share = behind / length
    return { point[1] - (to[1] - from[1]) * share, point[2], point[3] - (to[3] - from[3]) * share }
  end
  for i, kind in ipairs(kinds) do
    local room = TARGETS[kind].size[3] * 0.75 + 20
    if i > 1 then behind = behind + room end
    list[i] = (make or pieces.target)(kind, astern(from), merge(options or {}, { to = astern(to) }))
    behind = behind + room
  end
  return list
end

-- Harmless "Jets" or "Helicopters" that wander about a point.
function pieces.flock(kind, at) return { body = instance("units/flocks/" .. kind) { position = at } } end

function pieces.hold_out(seconds)
  return { goal = function(done) return pieces.clock(seconds, done) end }
end

-- The animator's cue goes through the relay, which names what it sets off.
function pieces.clock(seconds, calls)
  return object "Clock" {
    Animator {
      states = { { "Running", cues = { { seconds, call(".", "AnimatorHandler.AnimationEventTrigger", "Time Up") } } } },
    },
    AnimatorHandler { _animator = ".", _animationEvents = { { Name = "Time Up", TriggerEvent = calls } } },
  }
end

return pieces
