-- Makes the templates of everything that a computer pilot flies. The top object is never scaled, because the
-- pilot measures in its frame; "Airframe" is larger than life, so that it can be seen at fighting distances.
local effects = require "kit/effects"

local aircraft = {}

aircraft.DIFFICULTIES = { "Easy", "Medium", "Hard", "Ultimate" }
-- Each jet and its number of engines.
aircraft.JETS = {
  F4 = 2, F5 = 2, F16 = 1, F18 = 2, F22 = 2, F35 = 1, J20 = 2, Mig29 = 2, Mirage2000 = 1, Rafale = 2,
}
-- A raider is an enemy who goes for what the player protects before he goes for the player.
aircraft.ROLES = {
  Enemy = { side = "Enemy", prey = { "Player", "Ally" }, life = 100 },
  Raider = { side = "Enemy", prey = { "Ally", "Player" }, life = 100 },
  Ally = { side = "Ally", prey = { "Enemy" }, life = 6000 },
  -- The duel's opponent, whose life is his own and not the level's.
  Rival = { side = "Enemy", prey = { "Player" }, life = 2500 },
}

local JET_SCALE = 3
local SURFACE = { "Terrain", "Ground" }
local FOE = { Enemy = "Ally", Ally = "Enemy" }

-- Speeds in km/h; `turn` in degrees a second.
local function handling(least, cruise, top, turn)
  return {
    FlightMinSpeed = least, FlightCruisingSpeed = cruise, FlightMaxSpeed = top,
    PitchMaxSpeed = turn, YawMaxSpeed = turn * 2, RollMaxSpeed = turn * 5,
    AccelerationRate = 0.5, DecelerationRate = 1,
  }
end

local FIGHTER_HANDLING = {
  Easy = handling(320, 480, 800, 24), Medium = handling(340, 560, 950, 32),
  Hard = handling(360, 620, 1150, 40), Ultimate = handling(380, 700, 1400, 50),
}

local function engine_sound(reach)
  return AudioSource {
    clip = "engine/jet_loop", loop = true, volume = 0.5, spatialBlend = 1, minDistance = reach,
    maxDistance = reach * 10,
  }
end

-- What fighters and transports have in common. `size` is that of the solid box; the wreck burns and falls for
-- `fall` seconds and then blows apart.
local function common(side, size, life, fall)
  local fire = size[3] / 6
  return {
    tag = side, layer = side,
    RigidBody {},
    BoxCollider { size = size },
    AIFighterCenterControlSystem { _delayBeforeCountAsKill = 0, _delayBeforeDestroy = fall },
    AIFighterFlightSystem {
      wingTrail = template "units/WingTrail", WingTrailInfoArray = { { "WingTipL" }, { "WingTipR" } },
      engineSoundInfo = { engineAudioSource = "." },
    },
    AIFighterSensorSystem {
      detectStartPoint = "Nose", CheckUnitDistance = 160, checkGroundDistance = 150,
      avoidHitUnitLayer = { "Player", "Ally", "Enemy", "Terrain", "Ground" }, avoidHitGroundLayer = SURFACE,
    },
    AIFighterLifeSystem {
      lifeMax = life, collideLossLayerMask = { side == "Enemy" and "Player" or "Terrain", table.unpack(SURFACE) },
      damageEffectInfos = { { life * 0.7 // 1, "Smoking" }, { 0, "Burning" } },
      unitDieEffect = template "effects/MissileHit", _unitDestroyEffect = template "effects/AircraftDestroyed",
      _showEnemyDestroyedUI = true, _soEnemyShotDownAudioClips = "KillCalls",
    },
    RouteProgressTracker { lookAheadForTargetOffset = 220, lookAheadForTargetFactor = 1, pointToPointThreshold = 150 },
    NpcHandler {
      _npcName = side, _mainHolder = "Airframe",
      Scripts = { FighterFlightSystem = ".", FighterSensorSystem = ".", FighterLifeSystem = "." },
    },
    engine_sound(size[3] * 3),
    object "Nose" { position = { 0, 0, size[3] / 2 } },
    object "Smoking" { active = false, effects.damage_smoke(fire * 0.7) },
    object "Burning" { active = false, effects.burning_trail(fire) },
  }
end

-- The model of a jet in flight, in the colours of "Enemy" or "Ally".
function aircraft.jet_model(jet, side)
  return {
    model = "jets/" .. jet, scale = JET_SCALE,
    Model { skin = ("skins/%s_%s"):format(jet, side) },
    override "Gear" { active = false },
  }
end

local function weapons(side, difficulty)
  return {
    AIFighterMachineGunSystem {
      bulletTemplate = template("weapons/" .. side .. "Bullet"), bulletInfinite = true, openFireFPS = 10,
      openFirePoints = { "Muzzle" }, openFirePosRandomOffset = 0.6, heatingSpeed = 6,
      openFireEffect = template "effects/LargeMuzzleFlash", openFireAudio = "weapons/gun_loop",
    },
    -- The gun speaks only while the one mount is empty.
    AIFighterMissileSystem {
      missileTemplate = template(side == "Ally" and "weapons/AllyMissile" or "weapons/EnemyMissile" .. difficulty),
      missileInfoArray = { { "General1" } }, missileInfinite = true, missileReloadTime = 12,
    },
  }
end

function aircraft.fighter(role_name, difficulty, jet)
  local role = aircraft.ROLES[role_name]
  local side = role.side
  local flames, nozzles = {}, {}
  for i = 1, aircraft.JETS[jet] do
    flames[i] = { tailFlameParticleSystem = ("Nozzle%d/Flame"):format(i) }
    nozzles[i] = override("Nozzle" .. i) { effects.engine_flame(0.7) }
  end

  return object(side .. "-" .. jet) {
    common(side, { 26, 7, 42 }, role.life, 4),
    AIFighterAimSystem {
      aimSystemTransform = ".", AIFighterCenterControlSystem = ".", attackTargetTagArray = role.prey,
      sightViewDistance = 1600, attackViewDistance = 800, avoidCollideWithTargetDistance = 130,
      fireGunFieldOfView = 8,
    },
    weapons(side, difficulty),
    object "Airframe" { layer = side, aircraft.jet_model(jet, side), nozzles },
  } {
    AIFighterCenterControlSystem { difficultyMode = difficulty },
    -- Fighters of the two sides that meet in the air both go down, rather than lock together.
    AIFighterLifeSystem {
      collideLossLayerMask = { side == "Enemy" and "Player" or "Terrain", FOE[side], table.unpack(SURFACE) },
    },
    AIFighterFlightSystem { _jetLevels = FIGHTER_HANDLING, tailFlames = flames },
    AIFighterSensorSystem { hostileTags = role.prey },
    NpcHandler { Scripts = { FighterMachineGunSystem = ".", FighterMissileSystem = "." } },
  }
end

-- A large unarmed aircraft, which keeps its wings level. `look` has the model's scale and the solid box.
function aircraft.transport(side, kind, look, life)
  local heavy = handling(300, 380, 500, 12)
  local fall = 6
  return object(side .. " " .. kind) {
    common(side, look.size, life, fall),
    object "Airframe" {
      model = "aircraft/" .. kind, scale = look.scale, layer = side,
      Model { skin = ("skins/%s_%s"):format(kind, side) },
    },
  } {
    AIFighterFlightSystem {
      _isRollAllowed = false, _jetLevels = { Easy = heavy, Medium = heavy, Hard = heavy, Ultimate = heavy },
    },
    -- The kill rules would hide some of these at once; this leaves them time to go down.
    AIFighterLifeSystem { _destroyAfterDelay = true, _delayBeforeDestroy = fall + 1 },
    RouteProgressTracker { lookAheadForTargetOffset = 400 },
    NpcHandler { _npcName = side .. " " .. kind, _fallingXAxis = 35, _fallingRotationLerpDuration = 8 },
  }
end

return aircraft
