-- What the pilot of any jet sees of it. The eye is at the origin, and nothing that shows is nearer than half
-- a metre.
require "models/kit/shapes"
local decals = require "models/kit/decals"

local PANEL_Z = 0.74
local FRAME, COAMING, BEZEL, GLASS = "#3B4048", "#22252A", "#14161A", "#06140C"

local COMBINER = symmetric {
  { 0, 0.07 }, { 0.08, 0.07 }, { 0.115, 0.03 }, { 0.115, -0.1 }, { 0.09, -0.2 }, { 0, -0.2 },
}

local function arch(half_width, top, foot, z, steps)
  local points = {}
  for i = 0, steps do
    local angle = math.pi * i / steps
    points[i + 1] = { half_width * math.cos(angle), foot + (top - foot) * math.sin(angle), z }
  end
  return points
end

-- A lit line on a screen.
local function trace(points)
  return strut(with(points, { radius = 0.0013, sides = 3, material = "Display" }))
end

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
  trace {
    { 0, 0.058, 0 }, { 0.012, 0.02, 0 }, { 0.06, -0.02, 0 }, { 0.012, -0.02, 0 }, { 0.028, -0.05, 0 },
    { 0, -0.045, 0 },
  },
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
    marks[#marks + 1] = {
      at(0.026, i * math.pi / 6), at(0.031, i * math.pi / 6), width = 0.003, color = "#F2F2EE",
    }
  end
  for _, mark in ipairs(marks) do mark.view = "back" end
  return marks
end

local function lamp(x, y, color)
  return decals.pair { { x, y }, { x + 0.02, y }, view = "back", width = 0.013, color = color }
end

-- A flat band between two arches that stand on y = `foot`.
local function hoop(half_width, top, foot, thickness, fields)
  local outline = arch(half_width, top, foot, nil, 28)
  local inner = arch(half_width - thickness, top - thickness, foot, nil, 28)
  for i = #inner, 1, -1 do outline[#outline + 1] = inner[i] end
  return extrude(with(with(outline, fields), { axis = "z" }))
end

local BROW = arch(0.62, -0.205, -0.52, nil, 28)

return model {
  distant_versions = 0,
  materials = {
    Skin = { painted = true, roughness = 0.8 },
    Trim = { roughness = 0.8 },
    Combiner = { color = "#6CF0B018", roughness = 0.9 },
    Display = { color = "#000000", emissive = "#52F08A" },
  },
  paint = { size = 1024, seams = 0, liveries = { { name = "Panel", base = "#4C535C" } } },

  extrude(with(BROW, { axis = "z", from = PANEL_Z, to = PANEL_Z + 0.01, material = "Skin" })),
  extrude(with(BROW, {
    axis = "z", from = PANEL_Z + 0.01, to = 1.35, taper = { 0.35, 0.6 }, shift = { 0, -0.04 },
    color = COAMING,
  })),
  hoop(0.635, -0.19, -0.52, 0.026, { from = PANEL_Z - 0.05, to = PANEL_Z + 0.01, color = COAMING }),
  screen(-0.225, -0.35, radar),
  screen(0.225, -0.35, stores),

  -- The keypad and the brackets of the head-up display.
  box { size = { 0.19, 0.15, 0.08 }, at = { 0, -0.275, PANEL_Z - 0.04 }, bevel = 0.008, color = BEZEL },
  box { size = { 0.15, 0.028, 0.004 }, at = { 0, -0.232, PANEL_Z - 0.08 }, color = GLASS },
  {
    at = { -0.06, -0.232, PANEL_Z - 0.083 }, row(5, { 0.026, 0, 0 }, trace { { 0, 0, 0 }, { 0.016, 0, 0 } }),
  },
  {
    at = { -0.06, -0.268, PANEL_Z - 0.08 },
    row(3, { 0, -0.027, 0 }, row(5, { 0.03, 0, 0 }, box {
      size = { 0.02, 0.017, 0.008 }, color = "#8A9098",
    })),
  },
  mirror {
    strut {
      { 0.09, -0.21, 0.72 }, { 0.115, -0.1, 0.7 }, { 0.115, 0.03, 0.7 },
      radius = 0.004, color = BEZEL,
    },
  },
  extrude(with(COMBINER, { axis = "z", from = 0.7, to = 0.702, material = "Combiner" })),

  -- The windscreen's hoop and the sills.
  hoop(0.64, 0.42, -0.45, 0.028, { from = 0.62, to = 0.65, color = FRAME }),
  hoop(0.616, 0.396, -0.45, 0.008, { from = 0.63, to = 0.66, color = BEZEL }),
  mirror { box { size = { 0.1, 0.2, 1 }, at = { 0.62, -0.52, 0.25 }, bevel = 0.015, color = FRAME } },

  decals = {
    dial(-0.38, -0.37, 1), dial(0.38, -0.37, 4), dial(-0.045, -0.4, 2.4), dial(0.045, -0.4, 5.5),
    lamp(0.125, -0.246, "#F0A62C"), lamp(0.445, -0.385, "#52C878"), lamp(0.445, -0.41, "#D8392C"),
  },
}
