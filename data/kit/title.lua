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

local function clouds(name, picture, top)
  return ui.image(name) { picture = "title/clouds/" .. picture, anchorMin = 0, anchorMax = { 1, top } }
end

local function drift(name, laps)
  local keys = { { 0, { laps, 0, laps + 1, 1 } }, { title.LOOP_SECONDS, { 0, 0, 1, 1 } } }
  return { name, "Image.uvRect", keys, ease = "Linear" }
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

--- Crosses the widest screen in the first half of each period.
local function rush(name, period)
  local keys = {}
  for lap = 0, math.floor(title.LOOP_SECONDS / period + 0.5) - 1 do
    local start = lap * period
    table.move({ { start, 0 }, { start + period / 2, 2200 }, { start + period - 0.001, 2200 } }, 1, 3, #keys + 1, keys)
  end
  return { name, "UiRect.position.x", keys, ease = "Linear" }
end

title.picture = {
  ui.image "Sky" { picture = "title/sky", margin = -2, blocksTouches = true },
  clouds("Far Clouds", "far", 0.37),
  jet("Far Wingman", { 0.1, 0.52 }, 0.13, "#B088A0", 1800),
  jet("Near Wingman", { 0.27, 0.43 }, 0.28, "#D0ACB4", 1300),
  clouds("Near Clouds", "near", 0.36),
  streak("High Streak", 0.82), streak("Middle Streak", 0.5), streak("Low Streak", 0.3),
  jet("Leader", { 0.67, 0.56 }, 0.88, "#FFE6D6", 700),
  ui.group "Logo" {
    anchorMin = { 0.27, 0.79 }, anchorMax = { 0.27, 0.79 }, size = { 660, 165 },
    CanvasGroup {},
    ui.image "Name" { picture = "title/logo" },
    ui.label "Motto" { text = "RULE THE SKY", anchor = "bottom", position = { 0, -12 }, size = { 420, 30 },
                       fontSize = 20, Text { letterSpacing = 0.6 } },
  },
}

--- What moves in the picture, as tracks of one looping clip.
title.tracks = {
  drift("Far Clouds", 1),
  drift("Near Clouds", 5),
  rush("High Streak", 2.5), rush("Middle Streak", 1.6), rush("Low Streak", 2),
  { "Leader", "UiRect.position.y", title.cycle(2, { -8, 8 }) },
  { "Leader", "rotation.z", title.cycle(2.5, { 11, 13 }) },
  { "Leader/Flames", "CanvasGroup.alpha", title.cycle(0.1, { 1, 0.78, 0.95, 0.72, 0.9 }) },
  { "Near Wingman", "UiRect.position", title.cycle(4, { { 24, 6 }, { -24, -6 } }) },
  { "Far Wingman", "UiRect.position", title.cycle(5, { { -16, -4 }, { 16, 4 } }) },
}

return title
