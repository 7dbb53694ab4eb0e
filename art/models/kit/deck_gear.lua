-- What stands about on a flight deck, made to be seen from a few metres. Everything faces along z.
local build = require "models/kit/structures"
local vehicles = require "models/kit/vehicles"

local gear = {}

local WHITE, YELLOW, DARK, STEEL, RED = build.WHITE, build.YELLOW, build.DARK, build.STEEL, build.RED
local block, beam = build.block, build.beam

-- The elbow and the hand of the right arm, then of the left.
local POSES = {
  standing = { { 0.29, 1.15, -0.02 }, { 0.29, 0.88, 0.08 }, { -0.29, 1.15, -0.02 }, { -0.29, 0.88, 0.08 } },
  pointing = { { 0.3, 1.48, 0.28 }, { 0.34, 1.6, 0.58 }, { -0.38, 1.18, -0.06 }, { -0.2, 1, 0.04 } },
  signalling = { { 0.48, 1.54, 0.05 }, { 0.52, 1.86, 0.1 }, { -0.48, 1.54, 0.05 }, { -0.52, 1.86, 0.1 } },
}

--- One of the crew, whose vest and helmet are in the `color` of their trade.
function gear.crewman(color, pose)
  local joints = POSES[pose]
  local function arm(x, elbow, hand)
    return {
      strut { { x, 1.44, 0 }, elbow, hand, radius = 0.058, sides = 4 },
      box { size = { 0.09, 0.1, 0.09 }, at = hand, color = DARK },
    }
  end
  return {
    color = color, crease = 70,
    mirror {
      build.drum {
        { 0.08, 0.07 }, { 0.95, 0.11 },
        at = { 0.14, 0, 0 }, rotate = { 0, 0, 3 }, sides = 5, color = "#3A4658",
      },
      block { 0.12, 0.12, 0.28, at = { 0.14, 0, 0.04 }, taper = { 0.9, 0.6 }, color = DARK, crease = 40 },
    },
    build.drum { { 0.9, 0.19 }, { 1.38, 0.235 }, { 1.52, 0.12 }, scale = { 1, 1, 0.68 }, sides = 8 },
    build.drum { { 1.2, 0.226 }, { 1.26, 0.232 }, scale = { 1, 1, 0.7 }, sides = 8, color = WHITE },
    build.drum { { 1.5, 0.06 }, { 1.6, 0.1 }, { 1.68, 0.1 }, sides = 6, color = "#C08D68" },
    build.drum { { 1.66, 0.125 }, { 1.77, 0.11 }, { 1.83, 0 }, at = { 0, 0, -0.01 }, sides = 6 },
    box { size = { 0.27, 0.07, 0.14 }, at = { 0, 1.66, 0.045 }, color = DARK, crease = 40 },
    arm(0.22, joints[1], joints[2]),
    arm(-0.22, joints[3], joints[4]),
  }
end

function gear.tractor()
  return {
    color = YELLOW,
    extrude {
      { 1.9, 0.3 }, { 1.9, 0.8 }, { 0, 1 }, { -0.1, 0.6 }, { -1, 0.6 }, { -1.1, 1 }, { -1.8, 1 },
      { -1.8, 0.3 },
      axis = "x", from = -0.85, to = 0.85, bevel = 0.05,
    },
    block { 1.2, 0.7, 0.16, at = { 0, 0.6, -0.92 }, color = DARK },
    block { 1.8, 0.2, 3.95, at = { 0, 0.25, 0.05 }, color = DARK },
    block { 0.8, 0.24, 0.05, at = { 0, 0.5, 1.9 }, color = DARK },
    mirror { block { 0.2, 0.14, 0.05, at = { 0.6, 0.58, 1.9 }, material = "Lamp" } },
    cylinder {
      radius = 0.2, length = 0.04, at = { -0.35, 1.12, -0.12 }, rotate = { 50, 0, 0 }, sides = 8,
      color = DARK,
    },
    beam(0.04, { { 0.7, 1, -1.6 }, { 0.7, 1.8, -1.6 }, color = DARK }),
    build.drum { { 1.8, 0.08 }, { 1.96, 0.07 }, at = { 0.7, 0, -1.6 }, sides = 6, material = "Lamp" },
    mirror { beam(0.05, { { 0, 0.35, 2 }, { 0.3, 0.12, 5.4 }, color = WHITE }) },
    vehicles.axle(0.68, 1.2, 0.36, 10),
    vehicles.axle(0.68, -1.25, 0.4, 10),
  }
end

--- A trolley with three missiles.
function gear.trolley()
  local missile = {
    lathe {
      { 1.7, 0, "#70767D" }, { 1.3, 0.1, WHITE }, { 0.9, 0.1, YELLOW }, { 0.75, 0.1, WHITE }, { -1.6, 0.1 },
      sides = 6, crease = 70,
    },
    {
      rotate = { 0, 0, 45 }, color = "#A4AAB0",
      row(2, { 0, 0, 0 }, function(i)
        local fins = { { 0, -0.9 }, { 0.3, -1.55 }, { -0.3, -1.55 }, from = -0.01, to = 0.01 }
        return extrude(with(fins, { rotate = { 0, 0, 90 * i } }))
      end),
    },
  }
  return {
    block { 1.1, 0.1, 2.2, at = { 0, 0.34, 0 }, color = RED },
    row(2, { 0, 0, 1.5 }, block { 1.3, 0.32, 0.12, at = { 0, 0.44, -0.75 }, color = DARK }),
    row(3, { 0.48, 0, 0 }, { at = { -0.48, 0.84, 0 }, missile }),
    row(2, { 0, 0, 1.6 }, vehicles.axle(0.5, -0.8, 0.2, 6)),
  }
end

function gear.crates()
  local function crate(at, heading, color)
    return {
      at = at, rotate = { 0, heading, 0 },
      block { 1.1, 0.7, 2, color = color },
      row(2, { 0, 0, 1.3 }, block { 1.16, 0.73, 0.12, at = { 0, 0, -0.65 }, color = DARK }),
      block { 1.12, 0.16, 0.5, at = { 0, 0.35, 0 }, color = YELLOW },
    }
  end
  local barrel = {
    { 0, 0.3, "#2C62A5" }, { 0.35, 0.3, WHITE }, { 0.55, 0.3, "#2C62A5" }, { 0.9, 0.3 }, sides = 8,
  }
  return {
    crate({ 0, 0, 0 }, 0, build.OLIVE),
    crate({ 1.3, 0, 0.2 }, 5, "#6F7C86"),
    crate({ 0.6, 0.73, 0.1 }, -9, build.OLIVE),
    row(2, { 0.68, 0, 0.2 }, build.drum(with(barrel, { at = { 0, 0, 1.7 } }))),
  }
end

--- Three raised panels that turn a jet's blast upward.
function gear.deflector()
  local panel = {
    rotate = { -35, 0, 0 },
    block { 3.5, 3.6, 0.25, color = "#69717A" },
    row(4, { 0.8, 0, 0 }, block { 0.1, 3, 0.5, at = { -1.2, 0, -0.08 }, color = "#4A5057" }),
    block { 3.5, 0.4, 0.3, at = { 0, 3.25, 0 }, color = YELLOW },
    row(4, { 0.86, 0, 0 }, block { 0.4, 0.42, 0.33, at = { -1.4, 3.25, 0 }, color = DARK }),
  }
  local ram = beam(0.09, { { 0, 2, -1.5 }, { 0, 0, -3 }, color = "#C9CED3" })
  return row(3, { 3.62, 0, 0 }, { at = { -3.62, 0, 0 }, panel, ram })
end

--- A railing from one point to another, with a post every `spacing` metres.
function gear.railing(from, to, spacing)
  local function point(share, rise)
    return { mix(from[1], to[1], share), from[2] + rise, mix(from[3], to[3], share) }
  end
  local function rod(a, b) return strut { a, b, radius = 0.065, sides = 3 } end
  local rails = { rod(point(0, 1.1), point(1, 1.1)), rod(point(0, 0.6), point(1, 0.6)), color = "#C4C9CD" }
  local gaps = math.ceil(math.sqrt((to[1] - from[1]) ^ 2 + (to[3] - from[3]) ^ 2) / spacing)
  for i = 0, gaps do rails[#rails + 1] = rod(point(i / gaps, 0), point(i / gaps, 1.1)) end
  return rails
end

function gear.floodlight()
  return {
    build.drum { { 0, 0.13 }, { 7, 0.07 }, sides = 5, color = STEEL },
    block { 1.5, 0.55, 0.35, at = { 0, 7, 0 }, color = DARK },
    mirror { block { 0.55, 0.4, 0.1, at = { 0.36, 7.07, 0.16 }, material = "Lamp" } },
  }
end

return gear
