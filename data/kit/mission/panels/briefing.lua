-- The screen "Briefing": the mission's name and orders, between the black bars of a film.
-- A level writes its own "Number", "Cash/Value" and "Experience/Value".
local ui = require "kit/ui"
local motion = require "kit/motion"
local color = ui.color

local BAR_HEIGHT = 64

local function bar(side, away)
  return ui.image "Bar" {
    anchor = "stretch-" .. side, height = BAR_HEIGHT, color = "#02050C",
    motion.slide("y", away * BAR_HEIGHT, 0),
  }
end

local function orders()
  return ui.panel "Orders" {
    anchor = "bottom-left", position = { 48, BAR_HEIGHT + 22 }, size = { 720, 214 },
    motion.slide("x", -120, 48),
    ui.label "Number" { text = "BRIEFING", style = "caption", fontSize = 16, color = color.accent,
                        align = "left",
                        anchor = "top-left", position = { 30, -20 }, size = { 340, 24 } },
    ui.label "Mission Name" { style = "display", fontSize = 42, align = "left", anchor = "top-left",
                              position = { 28, -44 }, size = { 660, 56 } },
    ui.rule "Rule" { anchor = "stretch-top", position = { 0, -106 }, margin = { 30, 0 } },
    ui.label "Typed Text" { style = "body", color = "#DCEAFB", align = "top-left",
                            margin = { 30, 10, 30, 118 } },
  }
end

local function rewards()
  return ui.row "Rewards" {
    active = false, anchor = "bottom-left", position = { 48, BAR_HEIGHT + 246 }, size = { 400, 44 },
    spacing = 4,
    align = "left", motion.slide("x", -60, 48, 0.15),
    ui.chip "Cash" { symbol = "paid" },
    ui.chip "Experience" { symbol = "military_tech", color = color.ally },
  }
end

-- Makes the typing and the waits after it take no time.
local function hurry()
  local function set(field, value) return call("/MissionManager", "MissionManager." .. field, value) end
  return { set("lettersPerSecond", 1e-5), set("sentenceInterval", 0), set("finalSentenceWait", 0) }
end

return function()
  return ui.screen "Briefing" {
    order = 30,
    ui.group "Start Panel" {
      active = false,
      bar("top", 1),
      bar("bottom", -1),
      orders(),
      rewards(),
      ui.primary_button "Engage" {
        text = "ENGAGE", symbol = "flight_takeoff", anchor = "bottom-right",
        position = { -48, BAR_HEIGHT + 22 },
        size = { 250, 72 }, key = true, onClick = hurry(), motion.pop(0.4),
      },
    },
    ui.image "Curtain" { color = "#02050C", margin = -2 },
  }
end
