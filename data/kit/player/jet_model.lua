-- Makes the template that `FighterSwitcher` builds one of the player's jets from.
local effects = require "kit/effects"
local jets = require "kit/player/jets"
local armament = require "kit/player/weapons"

local SIDES = { "L", "R" }
local DOOR_SECONDS, DOOR_DEGREES = 0.7, 95

local function flames(jet)
  local body, systems = {}, {}
  for engine = 1, jet.engines do
    local nozzle = "Nozzle" .. engine
    systems[2 * engine - 1], systems[2 * engine] = nozzle .. "/Flame", nozzle .. "/Glare"
    body[engine] = override(nozzle) {
      effects.engine_flame(jet.nozzle * 1.15),
      -- From behind the flame is seen end on, so this gives it breadth.
      object "Glare" {
        rotation = { 0, 180, 0 },
        ParticleSystem {
          material = "Glow", space = "Local", loop = true, rate = 40, lifetime = 0.07, drag = 30,
          size = { jet.nozzle * 5, jet.nozzle * 6.5 }, color = "#FF7A3070",
        },
      },
      object "Heat" {
        ParticleSystem {
          material = "Ember", space = "Local", loop = true, prewarm = true, rate = 24, lifetime = 0.16,
          size = { jet.nozzle * 1.7, jet.nozzle * 2 }, color = "#FF8A3C90",
          colorOverLife = { { 0, "#FFFFFF00" }, { 0.5, "#FFFFFF" }, { 1, "#FFFFFF00" } },
        },
      },
    }
  end
  return body, systems
end

local function vortices(jet)
  local body = {}
  for i, side in ipairs(SIDES) do
    body[i] = {
      override("WingTip" .. side) { effects.wing_vapour(0.2) },
      object("WingRoot" .. side) {
        position = { (side == "L" and -1 or 1) * jet.span * 0.16, 0.5, 1.5 },
        effects.wing_vapour(0.9),
      },
    }
  end
  return body
end

-- The chase point lies on the roll axis, so that the camera does not swing round with the wings; the rig's
-- own offset takes the camera up and back from there.
local function views(jet)
  return {
    object "Chase Point" { position = { 0, 0, (9.5 - jet.span) * 0.55 + (15 - jet.length) * 0.25 } },
    -- Behind the right wing and a little above it, so that the missiles are seen leaving for the target ahead.
    object "Launch Point" {
      position = { jet.span * 0.42, 1.4, -jet.length * 1.3 },
      object "Launch Camera" {
        active = false, rotation = { 3, -9, 0 },
        VirtualCamera { priority = 11, fieldOfView = 64, blendSeconds = 0.4 },
      },
    },
    override "Cockpit" { object "Interior" { model = "Cockpit", active = false } },
    CockpitInterior { inside = { "Interior" }, outside = { "Body", "Canopy" } },
  }
end

-- A positive turn lifts a trailing edge, where the game's positive angles lower one.
local function surfaces(jet)
  local fields = {}
  local function pair(field, node, options)
    options = merge({ invert = true }, options)
    for i, side in ipairs { "left", "right" } do
      fields[side .. field] = node .. SIDES[i]
      fields[side .. field .. "AxisInvert"] = options.invert
      fields[side .. field .. "MaxAngle"] = options.maxAngle
    end
  end

  if jet.name == "J20" then
    pair("Elevator", "Canard", { invert = false })
  else
    pair("Elevator", "Elevator", { maxAngle = 13 })
  end
  if jet.parts.ailerons then pair("Aileron", "Aileron", { maxAngle = 24 }) end
  if jet.parts.flaps then pair("Flap", "Flap", { maxAngle = 26 }) end
  if jet.parts.slats then pair("Slat", "Slat", { maxAngle = 18 }) end
  if jet.parts.twin_fins then pair("Rudder", "Rudder", { maxAngle = 24, invert = false }) end
  if jet.name == "F22" then
    for i, side in ipairs { "left", "right" } do
      fields[side .. "EngineUpExhaust"] = "NozzleUp" .. SIDES[i]
      fields[side .. "EngineDownExhaust"] = "NozzleDown" .. SIDES[i]
      fields[side .. "TailFlameRoot"] = "Nozzle" .. i
      fields[side .. "TailFlameAxisInvert"] = true
    end
  end
  return fields
end

local ANIMATION_SYSTEMS = { F22 = "F22AnimationSystem", F35 = "F35AnimationSystem",
                            J20 = "J20AnimationSystem" }

local function animation(jet)
  local system = ANIMATION_SYSTEMS[jet.name] or "F18AnimationSystem"
  local function doors(from, to, open)
    local tracks = {}
    for i, side in ipairs(jet.parts.bay and SIDES or {}) do
      tracks[i] = { "BayDoor" .. side, "rotation.x", { { 0, from }, { DOOR_SECONDS, to, "InOutQuad" } } }
    end
    local cues = { { DOOR_SECONDS, call(".", system .. ".SetSpecialMissileDoor_State_AnimEvent", open) } }
    if jet.parts.bay and from ~= to then
      table.insert(cues, 1, { 0, call("Bay Sound", "AudioSource.Play") })
    end
    return { tracks = tracks, cues = cues }
  end

  return {
    _ENV[system](surfaces(jet)),
    object "Bay Sound" { AudioSource { clip = "weapons/bay_door", playOnEnable = false, volume = 0.6 } },
    Animator {
      states = {
        merge({ name = "Shut" }, doors(0, 0, 0)),
        merge({ name = "Opening" }, doors(0, DOOR_DEGREES, 1)),
        merge({ name = "Closing" }, doors(DOOR_DEGREES, 0, 0)),
      },
      transitions = {
        { to = "Opening", trigger = "OpenSpecialMissileDoor" },
        { to = "Closing", trigger = "CloseSpecialMissileDoor" },
      },
    },
  }
end

local function mounts(prefix, count)
  local list = {}
  for i = 1, count do list[i] = { mountPoint = prefix .. i, stateUI_Index = i - 1 } end
  return list
end

local function flight(jet, flame_systems)
  return {
    speedMax = jet.top, speedCruising = jet.cruise, speedMin = 300,
    acceleR = jet.thrust, deceleR = 15, thrustMinWait = 0.15,
    addRotR = { jet.agility, 8, 35 }, pitchUpToDownR = 0.9,

    tailFlameArray = flame_systems, tailFlameMaxSpeed = 75, tailFlameSpeedDamping = 3,
    lowG_Vortexes = { "WingTipL/Vapour", "WingTipR/Vapour" }, show_LowG_Vortex_Min_CA = 0.5,
    lowG_VortexMaxSpeed = 26, lowG_VortexMaxAlpha = 0.55, lowG_VortexAlphaDamping = 2,
    highG_Vortexes = { "WingRootL/Vapour", "WingRootR/Vapour" }, show_HighG_Vortex_Min_CA = 24,
    highG_VortexMaxAlpha = 0.16, highG_VortexAlphaDamping = 2,
    minRate = 7, maxRate = 60, minColorAlpha = 0.14, maxColorAlpha = 0.45, fadeSpeedDamping = 4,
    minPitch = 0.8, neutralPitch = 1, maxPitch = 1.25, fadePitchSpeed = 1.6,

    bodyPoint = "Chase Point", cockpitPoint = "Cockpit",
    additional = true, additionalPoint = "Launch Point", CmMultiMissilePoint = "Launch Camera",
  }
end

local function weapons(jet)
  local slot = template "player/MissileSlot"
  return {
    bulletInfinite = true,
    openFirePoint = "Muzzle", openFireFPS = jet.shots,
    -- The gun cools while it fires too: it overheats in seven seconds, and then rests for three.
    heatingSpeed = 44, coolDownSpeed = 30,

    aimStartPoint = ".",
    generalMissileMountInfos = mounts("General", 2),
    generalMissileStateUI = slot, generalMissileDisplayName = "MISSILE",
    specialMissileMountInfos = mounts("Multi", 4),
    specialMissileStateUI = slot, specialMissileDisplayName = "SALVO",
    SuperMissileMountInfos = mounts("Super", 2),
    SuperMissileStateUI = slot, SuperMissileDisplayName = "SUPER",
  }
end

local function health(jet)
  return {
    _colliders = { "." },
    lifeMax = jet.life, collideLossPercent = 35, collideLossLayerMask = { "Terrain", "Ground" },
    damageEffectInfos = {
      { triggerLife = jet.life // 2, effect = "Smoking" },
      { triggerLife = jet.life // 5, effect = "Burning" },
    },
  }
end

-- With a livery the jet wears that for good; without, it wears the skin chosen in the hangar.
return function(name, livery)
  local jet = jets[name]
  local flame_body, flame_systems = flames(jet)
  local tail = -jet.length * 0.3
  return object(name) {
    model = "jets/" .. name, layer = "Player",
    Model(livery and { skin = ("skins/%s_%s"):format(name, livery) }
          or { materials = { Skin = jet.skin_material } }),
    override "Gear" { active = false },
    -- One box, because each pair of colliders would count as a collision of its own.
    BoxCollider { size = { jet.span * 0.85, 2.6, jet.length * 0.85 }, center = { 0, 0.2, 1.2 } },
    FighterConfiguration(merge(flight(jet, flame_systems), weapons(jet), health(jet),
                               armament.configuration())),

    flame_body,
    vortices(jet),
    views(jet),
    animation(jet),
    object "Smoking" { active = false, position = { -0.9, -0.4, tail },
                       effects.damage_smoke(0.55, "#70707470") },
    object "Burning" { active = false, position = { 1.2, -0.3, tail }, effects.burning_trail(0.6) },
  }
end
