-- The radar and the tactical map. Each is a panel on the screen that shows what a camera sees of a flat
-- canvas. The canvases lie far below the world, where no other camera reaches.
local ui = require "kit/ui"
local world = require "kit/world"
local color, faded = ui.color, ui.faded

local DEPTH, CAMERA_HEIGHT, BAND = -200000, 100, 35000
-- The side of the maps' charts, which art/pictures/kit/landscape.lua paints round the middle of the world.
local CHART_SIDE = 16000
local LAND = "/Map Table/Canvas/Land"
local CORNER = { 20, -66 }

local pictures = {
  Radar = RenderTarget { width = 368, height = 368 },
  Map = RenderTarget { width = 512, height = 512 },
}

local function table_top(kind, area)
  local outer = area + 2 * BAND
  return object(kind .. " Table") {
    position = { 0, DEPTH, 0 },
    ui.group "Canvas" {
      size = outer, rotation = { 90, 0, 0 },
      { layer = kind, Canvas { space = "World" } },
      -- The level's land, which `chart` puts here; the camera's background is the open sea.
      kind == "Map" and ui.image "Land" { size = CHART_SIDE, active = false } or false,
      ui.group "Outside" { size = outer, UIRectangle { thickness = BAND, color = "#3A1420" } },
      ui.group "Area" {
        size = area, UIGrid { thickness = area / 400, columns = 8, rows = 8, color = "#1C3A56" },
      },
      ui.group "Border" { size = area, UIRectangle { thickness = area / 200, color = "#C8504A" } },
      ui.group "Units" { size = outer },
    },
    object "Camera Root" {
      object "Camera" {
        position = { 0, CAMERA_HEIGHT, 0 }, rotation = { 90, 0, 0 },
        Camera {
          orthographic = true, orthographicSize = area * 0.55, farClip = 2 * CAMERA_HEIGHT, layers = kind,
          background = "Color", backgroundColor = "#081830", target = pictures[kind],
        },
      },
    },
  }
end

local function panel(kind, side, items)
  return ui.group(kind) {
    anchor = "top-left", position = CORNER, size = side,
    ui.group "Scope" {
      size = side,
      ui.image "Picture" {
        picture = pictures[kind], color = "#FFFFFFE4", shape = ui.cut(10), Mask {}, items,
      },
      ui.image "Frame" {
        shape = ui.cut(10, { paint = color.clear, outline = 1.5, outlineColor = faded(color.edge, 0.7) }),
      },
    },
  }
end

local function letter(text, position, tint)
  return ui.label(text) {
    text = text, style = "caption", fontSize = 11, size = 16, position = position, color = tint,
  }
end

local function ring(name, opacity)
  return ui.group(name) { size = 100, UICircle { thickness = 1.4, color = faded(color.hud, opacity) } }
end

local function radar()
  local reach = 80
  return panel("Radar", 184, {
    ui.group "View" { UIView { viewAngle = 80, thickness = 1.6, color = faded(color.hud, 0.16) } },
    ring("Detection Ring", 0.45), ring("Missile Ring", 0.22), ring("Gun Ring", 0.22),
    ui.group "Rose" {
      letter("N", { 0, reach }, color.accent), letter("E", { reach, 0 }), letter("S", { 0, -reach }),
      letter("W", { -reach, 0 }),
    },
  })
end

local function map()
  return panel("Map", 284, { letter("N", { 0, 135 }, color.accent) }) { active = false }
end

-- The calls that lay the named map's land under the tactical map's icons, or take it away for open sea.
local function chart(name)
  if not world.maps[name].colors then return { call(LAND, "SetActive", false) } end
  return { call(LAND, "Image.picture", ("maps/%s/chart"):format(name)), call(LAND, "SetActive", true) }
end

return {
  chart = chart,
  panels = function() return { radar(), map() } end,
  tables = function(area) return { table_top("Radar", area), table_top("Map", area) } end,
}
