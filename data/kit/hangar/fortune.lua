-- The fortune wheel: one ticket spins it onto one of eight prizes, or an ad gives a ticket. It opens from its
-- reward button, and by itself now and then when the player is short of cash.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local fortune = {}

local WHEEL = 460
-- Sector by sector, each centred so far against the clock from the pointer: the picture, the amount and the
-- colour of its label. The wheel pays these as it rests on them.
fortune.prizes = {
  { 45, "lr_missile", "30" }, { 90, "cash", "25K" }, { 135, "flares", "30" }, { 180, "sr_missile", "25" },
  { 225, "lr_missile", "100" }, { 270, "cash", "50K" }, { 315, "sr_missile", "30" }, { 360, "cash", "5K" },
}

local function wheel_call(operation) return call("Reward Windows/Fortune/Wheel Manager", "FortuneWheelManager." .. operation) end

local function prize(entry)
  local angle, picture, amount = table.unpack(entry)
  return ui.group("Prize " .. angle) {
    anchor = "center", size = { 10, 10 }, rotation = { 0, 0, angle },
    ui.image "Picture" { anchor = "center", position = { 0, 150 }, size = 86, picture = "rewards/" .. picture,
                         preserveAspect = true },
    ui.label "Amount" { anchor = "center", position = { 0, 88 }, size = { 96, 34 }, text = amount,
                        style = "number", fontSize = 28, color = ui.color.text,
                        Text { outline = 2, outlineColor = "#0A1426C0" } },
  }
end

local function prizes()
  local list = {}
  for n, entry in ipairs(fortune.prizes) do list[n] = prize(entry) end
  return list
end

local function won(name, picture)
  return ui.group(name) {
    active = false,
    ui.image "Picture" { anchor = "center", position = { 0, 40 }, size = 170, picture = "rewards/" .. picture,
                         preserveAspect = true },
    ui.label "Amount" { anchor = "center", position = { 0, -78 }, size = { 300, 60 }, style = "display",
                        fontSize = 54, color = ui.color.accent, text = "+0" },
  }
end

local prize_panel = ui.group "Prize Panel" {
  active = false,
  ui.image "Shade" { margin = -2, color = "#020610E0", blocksTouches = true },
  ui.image "Rays" { anchor = "center", position = { 0, 40 }, size = 560, picture = "rewards/rays",
                    require("kit/mission/loot").turning(30) },
  ui.label "Caption" { anchor = "center", position = { 0, 210 }, size = { 500, 50 }, text = "YOU WON",
                       style = "display", fontSize = 44 },
  won("Cash Won", "cash"), won("Short Range Won", "sr_missile"), won("Long Range Won", "lr_missile"),
  won("Flares Won", "flares"),
  ui.primary_button "Collect" {
    text = "COLLECT", symbol = "check", anchor = "center", position = { 0, -190 }, size = { 280, 68 },
    onClick = { menu.hide "Prize Panel", menu.call "EnableCloseBtn", menu.call "playBtnSoundVariant2" },
  },
  require("kit/motion").pop(0, 0.7),
}

local panel = ui.group "Fortune" {
  active = false,
  ui.backdrop "Backdrop" { opacity = 0.8 },
  ui.panel "Window" {
    size = { 1000, 620 },
    ui.header "Header" { text = "FORTUNE WHEEL" },
    ui.icon_button "Close" {
      symbol = "close", anchor = "top-right", position = { -12, -10 }, size = 52,
      onClick = { menu.hide "Fortune", menu.call "playBtnSoundVariant2" },
    },
    ui.group "Stage" {
      anchor = "left", position = { 40, -30 }, size = { WHEEL + 40, WHEEL + 40 },
      ui.image "Glow" { anchor = "center", size = WHEEL + 120, picture = "effects/glow", color = "#FBD24060" },
      ui.image "Wheel" { anchor = "center", size = WHEEL, picture = "rewards/fortune_wheel", prizes() },
      ui.image "Pointer" { anchor = "top", position = { 0, 26 }, size = { 74, 92 },
                           picture = "rewards/wheel_pointer" },
    },
    ui.label "Pitch" {
      anchor = "top-right", position = { -40, -120 }, size = { 400, 150 }, style = "body", align = "left",
      text = "Every ticket spins the wheel once, for cash, missiles or flares. "
        .. "Tickets come from chests and daily rewards, or from a short ad.",
    },
    ui.chip "Tickets" {
      symbol = "confirmation_number", anchor = "bottom-right", position = { -40, 150 }, size = { 220, 48 },
      PrefCounter { key = "SpinWheelTickets", label = "Value", format = "TICKETS: {}" },
    },
    ui.group "Spin Buttons" {
      anchor = "bottom-right", position = { -40, 48 }, size = { 400, 84 },
      ui.primary_button "Spin" { text = "SPIN", symbol = "casino", anchor = "stretch", fontSize = 32,
                                 onClick = wheel_call "TurnWheel" },
      ui.button "Watch Ad" { text = "WATCH AD FOR A TICKET", symbol = "smart_display", style = "positive",
                             anchor = "stretch", fontSize = 20,
                             onClick = { menu.call "playBtnSound", menu.call "AddSpinTurns" } },
    },
  },
  prize_panel,
  object "Wheel Manager" {
    FortuneWheelManager {
      _btnSpinWheel = "Spin", _btnWatchAd = "Watch Ad", _circle = "Stage/Wheel",
      rewardRecievedPanel = "Prize Panel", LrMissileRcvd = "Long Range Won", SrMissileRcvd = "Short Range Won",
      CashRcvd = "Cash Won", FlaresRcvd = "Flares Won",
    },
  },
}

fortune.panel = panel
fortune.menu = { spinWheelPanel = "Fortune", closeBtn = "Fortune/Window/Close", spinBTNS = "Spin Buttons" }

return fortune
