-- The green symbols in the middle of the screen: speed, altitude, sights, and the cockpit's ladder and
-- compass.
local ui = require "kit/ui"
local parts = require "kit/mission/hud/parts"
local color, faded, text, stroke = ui.color, ui.faded, parts.text, parts.stroke

local TAPE_OFFSET, TAPE_HEIGHT = 214, 150
-- The ladder is laid out at the display's 125 units to 90 degrees, and enlarged.
local LADDER_STEP, LADDER_ZOOM = 125 / 9, 7
local BOX = { corners = 4, paint = "#04141C88", outline = 1.2, outlineColor = faded(color.hud, 0.85) }

-- `side` is -1 for the left one.
local function tape(name, side, caption, maximum, below)
  local ticks = {}
  for i = 0, 8 do
    local length = i % 4 == 0 and 11 or 6
    ticks[i + 1] = stroke("Tick", {
      size = { length, 2 }, position = { -side * (length / 2 + 3), (i / 8 - 0.5) * TAPE_HEIGHT },
    })
  end
  return ui.group(name) {
    size = { 4, TAPE_HEIGHT }, position = { side * TAPE_OFFSET, 56 },
    ticks,
    parts.gauge("Bar", { vertical = true, maxValue = maximum, color = color.hud }),
    -- Above the horizon, where most targets are not.
    ui.image "Box" {
      size = { 108, 50 }, position = { side * 62, (TAPE_HEIGHT - 50) / 2 }, shape = BOX,
      text("Value", { fontSize = 18, font = "Bold", size = { 100, 24 }, position = { 0, 11 } }),
      text("Caption", {
        text = caption, fontSize = 11, font = "Bold", size = { 100, 16 }, position = { 0, 35 },
      }),
      ui.image "Rule" { size = { 94, 1 }, position = { 0, -3 }, color = faded(color.hud, 0.35) },
      ui.group "Below" { size = { 92, 18 }, position = { 0, -14 }, below },
    },
  }
end

local function stock(name, caption, active)
  return ui.group(name) {
    active = active,
    text("Kind", { text = caption, fontSize = 12, font = "Bold", align = "left" }),
    text("Number", { fontSize = 14, font = "Bold", align = "right" }),
  }
end

local function gun_stock()
  local rounds = {}
  for i = 1, 3 do
    rounds[i] = ui.image "Round" {
      size = { 3, 10 }, position = { 5 * i - 10, 0 }, shape = { corners = { 2, 2, 0, 0 } },
    }
  end
  return stock("Gun Stock", "GUN", true) { ui.group "Rounds" { rounds } }
end

local function gun_sight()
  local ring = { round = true, paint = color.clear, outline = 4 }
  return ui.group "Gun Sight" {
    active = false, size = 84,
    ui.image "Crosshair" { picture = "hud/crosshair" },
    ui.image "Heat Track" {
      shape = ring, color = "#04141C60", fill = "Clockwise", fillAmount = 0.75, rotation = { 0, 0, 135 },
    },
    ui.image "Heat" { shape = ring, fill = "Clockwise", rotation = { 0, 0, 135 } },
    text("Overheat",
         { text = "OVERHEAT", color = color.threat, font = "Bold", fontSize = 16, size = { 160, 22 },
                       position = { 0, 60 }, active = false }),
  }
end

local function rung(tens)
  local body = {}
  local function piece(x, width, y, height)
    body[#body + 1] = stroke("Stroke", { position = { x, y }, size = { width, height } })
  end
  for side = -1, 1, 2 do
    if tens == 0 then
      piece(side * 100, 124, 0, 2)
    else
      -- Below the horizon the rungs are dashed. Their ends point to the horizon.
      if tens > 0 then
        piece(side * 70, 60, 0, 2)
      else
        for dash = -1, 1 do piece(side * 70 + dash * 23, 14, 0, 2) end
      end
      piece(side * 100, 2, tens > 0 and -4 or 4, 9)
      body[#body + 1] = text("Degrees", {
        text = tostring(tens * 10), fontSize = 13, size = { 36, 18 }, position = { side * 122, 0 },
      })
    end
  end
  return ui.group "Rung" { size = 0, position = { 0, tens * LADDER_STEP }, scale = 1 / LADDER_ZOOM, body }
end

local function compass_mark(name)
  local ticks = {}
  for i = 0, 5 do
    ticks[i + 1] = stroke("Tick", {
      size = { 1.5, i == 0 and 10 or 5 }, pivot = { 0.5, 0 }, position = { i * 22.5, -16 },
    })
  end
  return ui.group(name) {
    size = 0, ticks, text("Letter", {
      text = name:sub(1, 1), font = "Bold", fontSize = 15, size = 20, position = { 0, 5 },
    }),
  }
end

local function cockpit()
  local rungs = {}
  for tens = -9, 9 do rungs[#rungs + 1] = rung(tens) end
  return ui.group "Cockpit" {
    active = false,
    ui.group "Ladder Window" {
      size = { 360, 270 }, Mask {},
      ui.group "Ladder" { size = 0, scale = LADDER_ZOOM, ui.group "Rungs" { size = 0, rungs } },
    },
    ui.group "Compass" {
      size = { 270, 36 }, position = { 0, 168 }, Mask {},
      compass_mark "North", compass_mark "East", compass_mark "South", compass_mark "West",
    },
    ui.image "Heading Box" {
      size = { 52, 24 }, position = { 0, 200 }, shape = BOX,
      text("Heading", { fontSize = 16, font = "Bold" }),
    },
  }
end

return function()
  return ui.group "Instruments" {
    tape("Speed", -1, "SPEED", 900, gun_stock()),
    tape("Altitude", 1, "ALT", 5000, {
      stock("Missile Stock", "MSL", true), stock("Salvo Stock", "AAM", false),
    }),
    cockpit(),
    ui.image "Flight Path" { size = 44, picture = "hud/flight_path", color = faded(color.hud, 0.95) },
    gun_sight(),
  }
end
