-- Makes the templates of kit/units/targets.lua. The kill rules hide a unit the moment it dies, so each template
-- holds the unit and, beside it, the wreck that takes its place.
local effects = require "kit/effects"

local installation = {}

local function prey(side) return side == "Enemy" and "Player" or "Enemy" end

local WEAPONS = {
  -- Fires blind, because its aim wanders too much for the line of sight ever to rest on a jet. It aims where the
  -- jet will be when the bullets get there.
  gun = function(side)
    local shot = side == "Enemy" and "weapons/TurretBullet" or "weapons/AllyBullet"
    return {
      isGun = true, bullet = template(shot), projectile = template(shot .. "Lead"),
      shotRange = 1100, errorAmount = 14, turnSpeed = 10, ignoreRaycast = true,
    }, "weapons/turret_shot"
  end,
  -- Holds its fire while the ground hides the target.
  missiles = function(side, light)
    local missile = side == "Ally" and "TurretMissileAlly" or light and "TurretMissileWeak" or "TurretMissile"
    return {
      projectile = template("weapons/" .. missile), rateOfFire = 9, shotRange = 2000, errorAmount = 0,
      turnSpeed = 25, aimAhead = false, useAmmo = false, mobileTurret = true,
    }, "weapons/bay_door"
  end,
}

local function turret(spec, side)
  local fields, sound = WEAPONS[spec.weapon](side, spec.light)
  return {
    Gunvard_Turret(merge(fields, {
      isProjectile = true, enemyTag = prey(side), obstaclesLayerMask = { "Terrain", "Ground", prey(side) },
      turretPivot = "Pivot", turretHead = "Head", muzzlePositions = { "Muzzle1", "Muzzle2", "Muzzle3", "Muzzle4" },
      allowTiltingForward = true, minVerticalAngle = -88, maxVerticalAngle = 10,
    })),
    AudioSource {
      clip = sound, playOnEnable = false, volume = 0.6, spatialBlend = 1, minDistance = 250, maxDistance = 2500,
    },
    RigidBody { kinematic = true },
    object "Range" { layer = "RangeCollider", SphereCollider { trigger = true } },
  }
end

local function rotors()
  local function rotor(node, axis) return { Rotor = node, RotorRotationAxis = axis, HasSeparateMotor = false } end
  return {
    ChopperHandler {
      _usePhysicsForRotors = false, _rotorRotationLerpSpeed = 2000,
      _rotors = { rotor("MainRotor", { 0, 1, 0 }), rotor("TailRotor", { 1, 0, 0 }) },
    },
    BeginHandler {
      calls = {
        call(".", "ChopperHandler.StartRotorRotation"),
        call(".", "ChopperHandler.CallByName", "LoopRotorRotation", 0.5),
      },
    },
  }
end

-- The model, with whatever moves on it.
function installation.model(spec, side)
  local body = { model = spec.model, scale = spec.scale }
  if spec.death == "falls" then
    return { body, Model { skin = "skins/Helicopter_" .. side }, rotors() }
  elseif spec.spins then
    -- A turn every five seconds, about its own middle; it stands still while the game is paused.
    local turning = RotateAroundTarget { _target = ".", _rotationSpeed = 72, _isIgnoreTimeScale = false }
    return { body, override(spec.spins) { turning } }
  end
  return body
end

local function plays(tracks, cues) return AnimationSequence { clip = { tracks = tracks, cues = cues } } end

local function fire(name, size, position) return object(name) { position = position, effects.fire(size) } end

local DEATHS = {
  -- Slumps, blackened, and burns for the rest of the mission.
  burns = function(spec)
    local width, height = spec.size[1], spec.size[2]
    local size = math.min(width * 0.5, 55)
    return {
      object "Ruin" {
        object "Shell" { model = spec.model, scale = spec.scale, Model { materials = { Trim = "Charred" } } },
      },
      fire("Fire", size, { width * 0.1, height * 0.4, 0 }),
      width > 200 and fire("Second Fire", size * 0.7, { -width * 0.25, height * 0.2, width * 0.2 }),
      plays {
        { "Ruin", "scale.y", { { 0, 1 }, { 1.2, 0.45, "InQuad" } } },
        { "Ruin", "rotation.z", { { 0, 0 }, { 1.2, 300 / (width + 20) } } },
      },
    }
  end,
  -- Lists, lifts its bow and slides under.
  sinks = function(spec)
    local height, length = spec.size[2], spec.size[3]
    local seconds = 24
    return {
      object "Ruin" {
        object "Shell" { model = spec.model, scale = spec.scale },
        fire("Fire", 40, { 0, height, length * 0.25 }),
        fire("Second Fire", 32, { 0, height, -length * 0.1 }),
      },
      plays({
        { "Ruin", "position.y", { { 0, 0 }, { seconds, -length * 0.3 - height * 3, "InCubic" } } },
        { "Ruin", "rotation", { { 0, { 0, 0, 0 } }, { seconds, { -28, 0, 30 }, "InSine" } } },
      }, { { seconds, call("Ruin", "SetActive", false) } }),
    }
  end,
  -- Spins down in flames and blows apart.
  falls = function(spec, side)
    local seconds = 4
    return {
      object "Ruin" { object "Shell" { installation.model(spec, side) }, effects.burning_trail(8) },
      object "Blast" { active = false, position = { 0, -130, 0 }, effects.explosion(80) },
      plays({
        { "Ruin", "position.y", { { 0, 0 }, { seconds, -130, "InQuad" } } },
        { "Ruin", "rotation", { { 0, { 0, 0, 0 } }, { seconds, { 25, 900, 20 }, "InSine" } } },
      }, { { seconds, { call("Ruin", "SetActive", false), call("Blast", "SetActive", true) } } }),
    }
  end,
}

local function health(kind, spec, side)
  local on_death = { call(kind .. " Wreck", "SetActive", true) }
  if not spec.hides then
    on_death[2], on_death[3] = call(".", "AIFighterLifeSystem.PlayUnitDieEffect"), call(".", "SetActive", false)
  end
  -- An ally has to stand up to the enemy's much heavier missiles.
  local life = spec.life * (side == "Ally" and 40 or 1)
  return {
    AIFighterLifeSystem {
      lifeMax = life, collideLossLayerMask = {}, _onDeath = on_death, damageEffectInfos = { { life // 2, "Smoking" } },
      unitDieEffect = template(spec.size[3] > 100 and "units/LargeBlast" or "effects/AircraftDestroyed"),
      _showEnemyDestroyedUI = true, _soEnemyShotDownAudioClips = "KillCalls",
    },
    object "Smoking" { active = false, effects.smoke_column(math.min(spec.size[1] * 0.3, 22)) },
  }
end

-- A ship's running lights: white at the masthead and the stern, red to port and green to starboard. They go out
-- with the ship, whose wreck only burns.
local function running_lights(spec)
  local width, height, length = table.unpack(spec.size)
  local function lamp(name, at, color) return object(name) { position = at, effects.lamp(9, color) } end
  return object "Running Lights" {
    lamp("Masthead", { 0, height * 1.1, length * 0.1 }, "#FFF2D8"),
    lamp("Port", { -width * 0.45, height * 0.7, length * 0.05 }, "#FF3A2C"),
    lamp("Starboard", { width * 0.45, height * 0.7, length * 0.05 }, "#3CFF7A"),
    lamp("Stern", { 0, height * 0.5, -length * 0.44 }, "#FFF2D8"),
  }
end

-- The unit's own position is the middle of its box, since that is what missiles fly at.
function installation.template(kind, spec, side)
  local lift = spec.death == "falls" and 0 or spec.size[2] / 2
  local unit = object(kind) {
    tag = side, layer = side, position = { 0, lift, 0 },
    BoxCollider { size = spec.size },
    health(kind, spec, side),
    spec.weapon and turret(spec, side) or false,
    object "Hull" {
      position = { 0, -lift, 0 }, layer = side, installation.model(spec, side),
      spec.lights and running_lights(spec) or false,
    },
  }
  return object(side .. " Site") {
    spec.hides == "parent" and object "Installation" { unit } or unit,
    object(kind .. " Wreck") { active = false, DEATHS[spec.death or "burns"](spec, side) },
  }
end

return installation
