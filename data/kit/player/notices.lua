-- What the jet itself puts on the screen: the lock-on circles, the battle-area warning and the kill pop-up.
local ui = require "kit/ui"
local color, faded = ui.color, ui.faded

local function lock_circle(name, size, outline, opacity)
  return ui.image(name) {
    size = size, active = false,
    shape = { round = true, paint = color.clear, outline = outline,
              outlineColor = faded(color.hud, opacity) },
    Animator {
      states = { { "Close In", tracks = { { ".", "scale", { { 0, 1.8 }, { 0.35, 1, "OutCubic" } } } } } },
    },
  }
end

local function area_warning()
  return ui.group "Area Warning" {
    anchor = "top", position = { 0, -70 }, size = { 460, 104 },
    ui.image "Area Countdown" {
      active = false,
      shape = ui.cut(14, { paint = "#4A0C0CC8", paintTo = "#1E0508D8", outline = 2,
                           outlineColor = color.threat }),
      ui.label "Seconds" { style = "title", anchor = "bottom", position = { 0, 10 }, size = { 200, 40 } },
      AudioSource { clip = "alerts/out_of_area_loop", loop = true, volume = 0.5 },
      object "Radio" { AudioSource { clip = "radio/return_to_area" } },
    },
    ui.label "Area Alert" {
      active = false, text = "<icon=warning>  RETURN TO THE BATTLE AREA", color = "#FFB4AE",
      anchor = "top", position = { 0, -12 }, size = { 430, 36 },
    },
  }
end

local function kill_pop_up()
  return ui.group "EnemyDestroyed" {
    anchor = "top", position = { 0, -186 }, size = { 300, 40 },
    EnemyDestroyed { UIPanel = "Kill Banner", maxShowTime = 2, soundEffect = "alerts/kill_confirmed" },
    ui.image "Kill Banner" {
      shape = { slant = 12, paint = "#07122AB8", outline = 1.5, outlineColor = color.accent },
      ui.label "Label" { text = "<icon=gps_fixed> ENEMY DESTROYED", fontSize = 20, color = color.accent },
      Animator {
        states = { { "Pop", tracks = { { ".", "scale", { { 0, 1.6 }, { 0.25, 1, "OutBack" } } } } } },
      },
    },
  }
end

return function()
  return ui.screen "Notices" {
    order = 15,
    lock_circle("Outer Circle", 300, 1.5, 0.45),
    lock_circle("Inner Circle", 170, 2.5, 0.7),
    kill_pop_up(),
    area_warning(),
  }
end
