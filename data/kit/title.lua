-- The title picture that the splash and the loading screen share: jets over the clouds at dawn, and the logo.
local ui = require "kit/ui"

local title = { LOOP_SECONDS = 40 }

--- Keys that go through `values` at even steps, over and over, for the whole loop.
function title.cycle(step_seconds, values)
  local keys = {}
  for i = 0, math.floor(title.LOOP_SECONDS / step_seconds + 0.5) do
    keys[#keys + 1] = { i * step_seconds, values[i % #values + 1] }
  end
  return keys
end

--- Two copies side by side, of which a screen's width shows.
local function clouds(name, picture, top)
  local function copy(left)
    return ui.image "Bank" { picture = "title/clouds/" .. picture, anchorMin = { left, 0 },
                             anchorMax = { left + 1, 1 },
                             margin = -0.75 }
  end
  return ui.group(name) { anchorMin = 0, anchorMax = { 1, top }, copy(-1), copy(0) }
end

--- Keys that run from `from` to `to` in each period, and jump back.
local function sweep(period, from, to)
  local keys = {}
  for lap = 1, math.floor(title.LOOP_SECONDS / period + 0.5) do
    keys[#keys + 1] = { (lap - 1) * period, from }
    keys[#keys + 1] = { lap * period - 0.0001, to }
  end
  return keys
end

local function drift(name, side, period)
  local from = side == "anchorMin" and 0 or 1
  return { name, "UiRect." .. side .. ".x", sweep(period, from, from + 1), ease = "Linear" }
end

-- Places on a jet are in units of its picture, from the middle.
local JET_SIZE = { 760, 475 }
local NOZZLES = { { 288, -47 }, { 298, -80 } }
local WING_TIPS = { { 112, 148 }, { 222, -205 } }
local WAKE_DEGREES = -23

local function streaming(name, places, size, look)
  local images = {}
  for i, place in ipairs(places) do
    images[i] = ui.image(name)(merge(look, { position = place, size = size, pivot = { 0, 0.5 },
                                             rotation = { 0, 0, WAKE_DEGREES } }))
  end
  return images
end

local function jet(name, place, scale, tint, trail_length)
  local vapour = { shape = { paint = "#FFF4E8A0", paintTo = "#FFE0C000", sideways = true } }
  return ui.group(name) {
    anchorMin = place, anchorMax = place, size = JET_SIZE, scale = scale, rotation = { 0, 0, 12 },
    streaming("Vapour", WING_TIPS, { trail_length, 2.5 / scale ^ 0.7 }, vapour),
    ui.group "Flames" {
      CanvasGroup {},
      streaming("Flame", NOZZLES, { 280, 50 }, { picture = "effects/afterburner" }),
    },
    ui.image "Airframe" { picture = "portraits/F18_Title", color = tint },
  }
end

local function streak(name, height)
  return ui.image(name) {
    anchorMin = { 0, height }, anchorMax = { 0, height }, size = { 420, 2 }, pivot = { 1, 0.5 },
    shape = { paint = "#FFFFFF00", paintTo = "#FFF0DC50", sideways = true },
  }
end

local function rush(name, period)
  return { name, "UiRect.position.x", sweep(period, 0, 4400), ease = "Linear" }
end

local scenery = ui.group "Scenery" {
  CanvasGroup {},
  ui.image "Sky" { picture = "title/sky", margin = -2 },
  clouds("Far Clouds", "far", 0.37),
  jet("Far Wingman", { 0.1, 0.52 }, 0.13, "#B088A0", 1800),
  jet("Near Wingman", { 0.27, 0.43 }, 0.28, "#D0ACB4", 1300),
  clouds("Near Clouds", "near", 0.36),
  streak("High Streak", 0.62), streak("Middle Streak", 0.5), streak("Low Streak", 0.3),
  jet("Leader", { 0.665, 0.475 }, 0.86, "#FFE6D6", 700),
}

title.picture = {
  ui.image "Night" { color = "#050D24", margin = -2, blocksTouches = true },
  scenery,
  ui.group "Logo" {
    anchorMin = { 0.28, 0.82 }, anchorMax = { 0.28, 0.82 }, size = { 660, 165 },
    ui.image "Name" { picture = "title/logo" },
    ui.label "Motto" { text = "RULE THE SKY", anchor = "bottom", position = { 0, -12 }, size = { 420, 30 },
                       fontSize = 20, Text { letterSpacing = 0.6 } },
  },
}

--- What moves in the picture, as tracks of one looping clip.
title.tracks = {
  drift("Far Clouds", "anchorMin", 40), drift("Far Clouds", "anchorMax", 40),
  drift("Near Clouds", "anchorMin", 8), drift("Near Clouds", "anchorMax", 8),
  rush("High Streak", 2.5), rush("Middle Streak", 1.6), rush("Low Streak", 2),
  { "Leader", "UiRect.position.y", title.cycle(2, { -8, 8 }) },
  { "Leader", "rotation.z", title.cycle(2.5, { 11, 13 }) },
  { "Leader/Flames", "CanvasGroup.alpha", title.cycle(0.1, { 1, 0.78, 0.95, 0.72, 0.9 }) },
  { "Near Wingman", "UiRect.position", title.cycle(4, { { 24, 6 }, { -24, -6 } }) },
  { "Far Wingman", "UiRect.position", title.cycle(5, { { -16, -4 }, { 16, 4 } }) },
}

return title
