-- The top objects that the player's weapons need beside the jet: the screen "HUD", the tables of the radar
-- and the map, and the scene's pools. `area` is the side of the square battle area around the origin.
local ui = require "kit/ui"
local instruments = require "kit/mission/hud/instruments"
local parts = require "kit/mission/hud/parts"
local scopes = require "kit/mission/hud/scopes"
local color = ui.color

local function life()
  return ui.image "Life" {
    anchor = "top-left", position = { 20, -18 }, size = { 184, 42 }, shape = ui.shape.glass,
    ui.icon "Symbol" {
      symbol = "flight", anchor = "left", position = { 8, 0 }, size = 26, color = color.hud,
    },
    ui.label "Caption" {
      text = "HULL", style = "caption", fontSize = 10, align = "left", margin = { 42, 20, 0, 4 },
    },
    ui.label "Current" {
      fontSize = 15, align = "right", margin = { 80, 20, 50, 3 }, Text { letterSpacing = 0 },
    },
    ui.label "Maximum" {
      style = "caption", fontSize = 11, align = "left", margin = { 135, 19, 4, 6 },
      Text { letterSpacing = 0 },
    },
    ui.bar "Bar" { anchor = "bottom-left", position = { 38, 7 }, size = { 138, 13 }, color = color.hud },
  }
end

local function aim()
  return {
    -- Clear of the objective's strip at the top.
    ui.group "Markers" { anchor = "stretch", margin = { 0, 0, 0, 64 } },
    ui.image "Lock Cursor" {
      size = 44, picture = "hud/cursor", color = color.hud,
      AudioSource { clip = "alerts/seeking_loop", loop = true, volume = 0.2 },
    },
    ui.group "Salvo" {
      active = false,
      ui.image "Cursor" {
        size = 44, picture = "hud/cursor", color = "#8FD8FF",
        AudioSource { clip = "alerts/seeking_beep", volume = 0.35 },
      },
      ui.row "Lamps" { size = { 200, 26 }, position = { 0, 112 }, spacing = 0, align = "center" },
    },
    ui.group "Lock Tone" { active = false, AudioSource { clip = "alerts/lock_acquired", volume = 0.5 } },
  }
end

local function warning(name, text, x, tint, paint)
  return ui.image(name) {
    active = false, size = { 176, 30 }, position = { x, 170 },
    shape = { slant = 8, paint = paint, outline = 1.5, outlineColor = tint },
    ui.label "Label" { text = "<icon=warning> " .. text, fontSize = 15, margin = { 10, 0 } },
    parts.blinking(0.7),
  }
end

return function(area)
  return {
    ui.screen "HUD" {
      order = 10,
      instruments(),
      aim(),
      life(),
      scopes.panels(),
      -- Over the speed and the altitude, beside the kill banner.
      warning("Missile Alert", "MISSILE", -276, "#FFB4AE", "#C81E18E0"),
      warning("Low Altitude", "LOW ALTITUDE", 276, color.accent, "#4A3608B0"),
    },
    -- Never draws: it only puts the flight path into perspective.
    object "HUD Lens" { Camera { enabled = false }, object "Plane" { position = { 0, 0, 25 } } },
    scopes.tables(area or 12000),
    object "Pools" { PoolManager { autoPreloadNum = 6 } },
  }
end
