-- Ground, sea and sky. A scene has one surface, and one active weather at a time.
--
--   world.surface()                 "Terrain" and "Water", for a `LevelsManager` to set up
--   LevelHandler { _soMap = world.map "Pacific" }, world.weather "sunset"       inside a level's object
--
--   world.surface "England", world.weather "noon"       a scene without levels: it generates on starting
--   world.seascape("morning", -20)                      sky and sea alone, with the water at that height
--
-- world/maps.lua says where each map's flats and open water are; `world.on_flat` and `world.on_water` give
-- positions there. world/weathers.lua has the weathers.

local world = { maps = require "kit/world/maps", weathers = require "kit/world/weathers" }

-- Further than the fog lets anyone see from a corner of the battle area.
local SEA_SIZE = 120000
local SEA_DEPTH = 400

local function named(list, kind, name)
  return list[name] or error(("there is no %s %q"):format(kind, tostring(name)), 3)
end

-- The `SO_Map` of that name.
function world.map(name)
  named(world.maps, "map", name)
  return asset("Map " .. name)
end

local function spot(kind)
  return function(map, number, dx, dz)
    local circle = named(named(world.maps, "map", map)[kind], "circle", number)
    dx, dz = dx or 0, dz or 0
    if dx ^ 2 + dz ^ 2 > circle.radius ^ 2 then error("that is outside the circle", 2) end
    return { circle.x + dx, circle.y, circle.z + dz }
  end
end
-- (map, number, dx, dz): a position so far from the middle of one of the map's circles.
world.on_flat, world.on_water = spot "flats", spot "waters"

function world.generator_values(name)
  local map = named(world.maps, "map", name)
  return {
    TerrainType = map.type, ForestTemplate = template("world/forests/" .. name),
    Heatmap = map.colors and "maps/" .. name .. "/height" or "world/surfaces/sea_floor",
    TerrainSizeMultiplier = map.colors and 2.5 or 0.25, TerrainHeightMultiplier = 3,
    ErrorPercent = 5, Flip = true,
  }
end

-- The same values under the generator's own field names, for a terrain that generates by itself.
function world.generator_fields(name)
  local values = world.generator_values(name)
  return {
    _terrainType = values.TerrainType, _forestTemplate = values.ForestTemplate, var_hmap = values.Heatmap,
    _terrainSizeMultiplier = values.TerrainSizeMultiplier, _terrainHeightMultiplier = values.TerrainHeightMultiplier,
    var_errorPercent = values.ErrorPercent, var_flip = values.Flip,
  }
end

function world.terrain_materials(name)
  if not world.maps[name].colors then return { "Water Bed", "Water Bed", "Water Bed" } end
  return { name .. " Ground", name .. " Shore", "Water Bed" }
end

-- The textures of the chop and the swell: the sea's animator moves them, and the shore takes them from the sea.
local RIPPLES = { "_Ripples", "_Swell" }

local function water(material, body)
  return object "Water" {
    layer = "Ground", rotation = { 90, 0, 0 }, scale = { SEA_SIZE, SEA_SIZE, 1 },
    MeshRenderer { mesh = "quad", material = material },
    ShaderAnimator {
      _mainTextureOffsetPropertyName = RIPPLES[1], _mainTextureOffsetSpeed = { 0.011, 0.023 },
      _animateNormalTexture = false, _normalTexture2OffsetPropertyName = RIPPLES[2],
      _animateNormalStrength = false, _animateNormal2Strength = false,
    },
    FoamController {},
    body,
  }
end

function world.surface(map)
  return {
    object "Terrain" {
      layer = "Terrain",
      MeshRenderer { materials = map and world.terrain_materials(map) },
      MeshCollider {},
      VerdexTangent {},
      ShoreRipples { sea = "Water", textures = RIPPLES },
      VerdexTerrainGenerator(merge({ _autoGenerateOnStart = map ~= nil }, map and world.generator_fields(map) or {})),
    },
    -- Inactive until it has its map's material, which the foam must find when it starts.
    water((map or "Sea") .. " Water", {
      active = map ~= nil,
      object "Sea Surface" {
        layer = "Terrain",
        BoxCollider { size = { 1, 1, SEA_DEPTH }, center = { 0, 0, SEA_DEPTH / 2 } },
      },
    }),
  }
end

local function sky(weather)
  local dome = Material {
    base = weather.stars and "Night Sky" or "Day Sky",
    parameters = { _Glow = weather.glow, _Overcast = weather.overcast },
  }
  return object "Sky" {
    VerdexMoveSky {},
    VerdexRenderCubemap {},
    object "Dome" {
      layer = "Sky", scale = 11000,
      MeshRenderer { mesh = "dome", material = dome },
      VerdexCirrus {},
      -- The high cirrus drifts; the dome has no normal maps to scroll or pulse.
      ShaderAnimator {
        _mainTextureOffsetSpeed = { 0.0006, 0.0006 }, _animateNormalTexture = false, _animateNormalTexture2 = false,
        _animateNormalStrength = false, _animateNormal2Strength = false,
      },
    },
    object "Sun Disc" {
      layer = "Sky", scale = 900, rotation = { 0, 180, 0 },
      MeshRenderer { mesh = "quad", material = weather.disc or "Sun", enabled = weather.disc ~= false },
      VerdexSunFlare {},
      VerdexSunMoonTexture { moonMaterial = "Moon" },
    },
    object "Cloud Banks" {
      layer = "Sky", position = { 0, -110, 0 }, scale = { 1, 0.66, 1 },
      MeshRenderer { material = "Cloud Banks" },
      VerdexDistantClouds {},
    },
  }
end

local function rain()
  return object "Rain" {
    ScreenEffects { rain = RainDrops { material = "Rain Drops" } },
    FollowScript { toFollow = "Sky", toMove = ".", rainEffect = "Shower", processVolume = "." },
    -- A clap of thunder as the rain sets in.
    PlayRandomAudio { _soAudioclips = "Thunder" },
    object "Shower" {
      position = { 0, 25, 0 }, rotation = { 80, 0, 0 },
      ParticleSystem {
        material = "Rain", loop = true, rate = 600, maxParticles = 0, lifetime = 0.5, speed = 110,
        shape = { kind = "Box", size = { 110, 110, 20 } },
        size = 0.22, facing = "Stretched", stretch = 0.06, color = "#DCE6F090",
      },
    },
  }
end

-- `changes` replaces entries of the weather, such as `{ rain = false }` or `{ sun = { 12, 170 } }`; its
-- `fields` are added to the weather's own.
function world.weather(name, changes)
  local preset = named(world.weathers, "weather", name)
  local weather = merge(preset, changes or {})
  local fields = merge({ closeCloudsNum = 0, distantCloudsNum = 8 }, preset.fields, weather.fields)
  local clouds = Material {
    base = "Close Clouds", parameters = { _CloudCount = math.max(fields.closeCloudsNum, 5) },
  }
  return object "Weather" {
    VerdexWeather(fields),
    VerdexForestLightEvaluation {
      direct = { { -1, 0.32 }, { 1, 0.62 } }, directS = { { -1, -0.25 }, { 1, 0.3 } }, ambient = 1,
    },
    object "Sunlight" { rotation = { weather.sun[1], weather.sun[2], 0 }, SunLight {}, Environment {} },
    sky(weather),
    object "Clouds" { layer = "Sky", MeshRenderer { material = clouds }, VerdexCloudArea { spread = 9000 } },
    weather.rain and rain() or false,
  }
end

function world.seascape(weather, sea_level, changes)
  return { world.weather(weather, changes), water("Harbour Water", { position = { 0, sea_level, 0 } }) }
end

return world
