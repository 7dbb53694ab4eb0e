-- What the pilot of any jet sees of it. The eye is at the origin, and nothing that shows is nearer than half a metre.
require "models/kit/shapes"
local decals = require "models/kit/decals"

local PANEL_Z = 0.74
local FRAME, COAMING, BEZEL, GLASS = "#3B4048", "#22252A", "#14161A", "#06140C"

local function arch(half_width, top, foot, z, steps)
  local points = {}
  for i = 0, steps do
    local angle = math.pi * i / steps
    points[i + 1] = { half_width * math.cos(angle), foot + (top - foot) * math.sin(angle), z }
  end
  return points
end

-- A lit line on a screen.
local function trace(points) return strut(with(points, { radius = 0.0013, sides = 3, material = "Display" })) end

local function screen(x, y, picture)
  local key = box { size = { 0.014, 0.012, 0.008 }, color = "#8A9098" }
  return {
    at = { x, y, PANEL_Z - 0.012 },
    box { size = { 0.2, 0.18, 0.02 }, bevel = 0.006, color = BEZEL },
    box { size = { 0.155, 0.135, 0.022 }, color = GLASS },
    mirror { at = { 0.088, -0.048, -0.01 }, row(5, { 0, 0.024, 0 }, key) },
    { at = { 0, 0, -0.012 }, picture },
  }
end

local radar = {
  trace(arch(0.07, 0.055, -0.015, 0, 8)),
  trace(arch(0.04, 0.025, -0.015, 0, 6)),
  trace { { -0.055, 0.05, 0 }, { 0, -0.05, 0 }, { 0.055, 0.05, 0 } },
  trace { { 0, -0.05, 0 }, { 0.015, 0.06, 0 } },
}

local stores = mirror {
  trace { { 0, 0.058, 0 }, { 0.012, 0.02, 0 }, { 0.06, -0.02, 0 }, { 0.012, -0.02, 0 }, { 0.028, -0.05, 0 }, { 0, -0.045, 0 } },
  { at = { 0.03, 0, 0 }, row(3, { 0.014, 0, 0 }, trace { { 0, 0.025, 0 }, { 0, 0.048, 0 } }) },
}

local function dial(x, y, needle)
  local function at(radius, angle) return { x + radius * math.sin(angle), y + radius * math.cos(angle) } end
  local marks = {
    { { x, y }, width = 0.078, color = "#7D838B" },
    { { x, y }, width = 0.07, color = "#0C0D10" },
    { { x, y }, at(0.027, needle), width = 0.004, color = "#FBE25D" },
  }
  for i = 1, 12 do
    marks[#marks + 1] = { at(0.026, i * math.pi / 6), at(0.031, i * math.pi / 6), width = 0.003, color = "#F2F2EE" }
  end
  for _, mark in ipairs(marks) do mark.view = "back" end
  return marks
end

local function lamp(x, y, color) return decals.pair { { x, y }, { x + 0.02, y }, view = "back", width = 0.013, color = color } end

local BROW = symmetric { { 0, -0.205 }, { 0.16, -0.21 }, { 0.33, -0.24 }, { 0.46, -0.31 }, { 0.54, -0.42 }, { 0.56, -0.62 } }
local lip = { radius = 0.017, sides = 6, color = COAMING }
for i = 1, 6 do lip[i] = { BROW[i][1], BROW[i][2], PANEL_Z - 0.04 } end

return model {
  distant_versions = 0,
  materials = {
    Skin = { painted = true, roughness = 0.8 },
    Trim = { roughness = 0.8 },
    Display = { color = "#000000", emissive = "#52F08A" },
  },
  paint = { size = 1024, seams = 0, liveries = { { name = "Panel", base = "#4C535C" } } },

  extrude(with(BROW, { axis = "z", from = PANEL_Z, to = PANEL_Z + 0.01, material = "Skin" })),
  extrude(with(BROW, { axis = "z", from = PANEL_Z + 0.01, to = 1.35, taper = { 0.35, 0.6 }, shift = { 0, -0.04 }, color = COAMING })),
  mirror { strut(lip) },
  screen(-0.225, -0.345, radar),
  screen(0.225, -0.345, stores),

  -- The keypad and the brackets of the head-up display.
  box { size = { 0.19, 0.15, 0.08 }, at = { 0, -0.275, PANEL_Z - 0.04 }, bevel = 0.008, color = BEZEL },
  box { size = { 0.15, 0.028, 0.004 }, at = { 0, -0.232, PANEL_Z - 0.08 }, color = GLASS },
  { at = { -0.06, -0.232, PANEL_Z - 0.083 }, row(5, { 0.026, 0, 0 }, trace { { 0, 0, 0 }, { 0.016, 0, 0 } }) },
  {
    at = { -0.06, -0.268, PANEL_Z - 0.08 },
    row(3, { 0, -0.027, 0 }, row(5, { 0.03, 0, 0 }, box { size = { 0.02, 0.017, 0.008 }, color = "#8A9098" })),
  },
  mirror { strut { { 0.09, -0.21, 0.72 }, { 0.115, -0.1, 0.7 }, { 0.115, -0.03, 0.68 }, radius = 0.005, color = BEZEL } },

  -- The windscreen's hoop and the sills.
  strut(with(arch(0.58, 0.4, -0.42, 0.64, 20), { radius = 0.02, sides = 6, color = FRAME })),
  mirror { box { size = { 0.1, 0.2, 1 }, at = { 0.57, -0.5, 0.25 }, bevel = 0.015, color = FRAME } },

  decals = {
    dial(-0.385, -0.36, 1), dial(0.385, -0.36, 4), dial(-0.045, -0.4, 2.4), dial(0.045, -0.4, 5.5),
    lamp(0.125, -0.24, "#F0A62C"), lamp(0.17, -0.243, "#52C878"), lamp(0.35, -0.295, "#D8392C"),
  },
}
