-- The maps and the materials of ground, sea and sky.
local world = require "kit/world"

local RIPPLES = Texture { file = "world/surfaces/ripples", filter = "Trilinear" }
local HIGH_CLOUDS = "world/clouds/high"

-- Land goes before the water that it hides, and the sky after both.
local WATER_QUEUE, SKY_QUEUE = 2100, 2500

local function backdrop(name, order, fields)
  return Material(name)(merge({ queue = SKY_QUEUE + order, depthWrite = false, cull = "None" }, fields))
end

local assets = {
  Material "Water Bed" { shader = "world/water_bed", queue = WATER_QUEUE + 1 },
  Material "Sea Water" {
    shader = "world/open_sea", queue = WATER_QUEUE, parameters = { _Ripples = RIPPLES },
  },
  Material "Harbour Water" { base = "Sea Water", parameters = { _RippleSize = 48, _Whitecaps = 0.1 } },

  backdrop("Day Sky", 0, { shader = "world/day_sky", parameters = { _MainTex = HIGH_CLOUDS } }),
  Material "Night Sky" { base = "Day Sky", shader = "world/night_sky" },
  backdrop("Sun", 1, { shader = "world/sun", blend = "Premultiplied" }),
  Material "Moon" { base = "Sun", parameters = { _MainTex = HIGH_CLOUDS, _Craters = 1 } },
  backdrop("Cloud Banks", 2,
    { shader = "world/cloud_bank", blend = "Alpha", parameters = { _MainTex = "world/clouds/banks" } }),
  -- After the forest, whose near chunks go at 3002.
  Material "Close Clouds" {
    shader = "world/close_cloud", blend = "Alpha", cull = "None", queue = 3003,
    parameters = { _MainTex = "world/clouds/close" },
  },

  Material "Trees" { shader = "world/tree", blend = "Alpha", cull = "None" },
  Material "Rain" { base = "Translucent", parameters = { _MainTex = "effects/glow" } },
  Material "Rain Drops" { shader = "world/rain_drops", clampTextures = true },
  -- The churned water behind a ship under way, by which a ship shows at night too.
  Material "Wake" { base = "Glowing", parameters = { _MainTex = "effects/glow", _TintColor = "#D2E4F4D0" } },
}

local function add(asset) assets[#assets + 1] = asset end

local catalogue = { Maps = {} }
for name, map in pairs(world.maps) do
  if map.colors then
    local parameters = merge(map.colors, {
      _Relief = Texture { file = "maps/" .. name .. "/relief", wrap = "Clamp", mipmaps = false },
      _Detail = "world/surfaces/ground", _Ripples = RIPPLES,
    })
    add(Material(name .. " Ground") { shader = "world/ground", parameters = parameters })
    add(Material(name .. " Shore") { shader = "world/shore", parameters = parameters })
    add(Material(name .. " Water") { shader = "world/water", queue = WATER_QUEUE, parameters = parameters })
    catalogue[name] = world.map(name)
  end
  add(SO_Map("Map " .. name) {
    TerrainMaterials = world.terrain_materials(name), WaterMaterial = name .. " Water",
    ForestTemplate = template("world/forests/" .. name),
    TerrainGeneratorValues = world.generator_values(name),
  })
  table.insert(catalogue.Maps, world.map(name))
end
add(SO_Maps "SO_Maps"(catalogue))

return assets
