-- The lucky wheel: a free spin, with a needle that ticks on its pegs, onto one of eight prizes that it only
-- shows; the fortune wheel is the one that pays.
local ui = require "kit/ui"
local prize = require "kit/hangar/rewards/prize"

local WHEEL = 420
local SECTORS = 8
-- Clockwise from the pointer, as the wheel numbers its rewards.
local PRIZES = {
  { "cash", 500 }, { "sr_missile", 5 }, { "flares", 20 }, { "cash", 2500 },
  { "lr_missile", 5 }, { "ticket", 1 }, { "super_missile", 1 }, { "cash", 1000 },
}

local lucky = {}

local function label(n)
  return ui.group("Reward " .. n) {
    anchor = "center", size = { 10, 10 }, rotation = { 0, 0, -(n - 1) * 360 / SECTORS },
    ui.image "Icon" { anchor = "center", position = { 0, 138 }, size = 74, preserveAspect = true },
    ui.label "Count" { anchor = "center", position = { 0, 82 }, size = { 90, 30 }, style = "number",
                       fontSize = 24, color = ui.color.text, Text { outline = 2, outlineColor = "#0A1426C0" } },
    RewardItemComponent { Icon = "Icon", CountText = "Count" },
  }
end

-- On the lines between sectors, where the needle catches.
local function peg(n)
  local angle = math.rad((n - 0.5) * 360 / SECTORS)
  return object("Peg " .. n) {
    UiRect { anchor = "center", size = 12,
             position = { (WHEEL / 2 - 12) * math.sin(angle), (WHEEL / 2 - 12) * math.cos(angle) } },
    Image { shape = { round = true, paint = "#F4F8FC", outline = 2, outlineColor = "#20324E" } },
    Trigger2D { radius = 7 },
  }
end

local function numbered(make)
  local list = {}
  for n = 1, SECTORS do list[n] = make(n) end
  return list
end

local function rewards()
  return numbered(function(n) return { icon = "rewards/" .. PRIZES[n][1], count = PRIZES[n][2] } end)
end

local result = prize "Result" {
  caption = "YOUR LUCKY DRAW", shade = "#020610D8", rays = { 10, 420 }, icon = 140, count = { -76, 48 },
}

function lucky.window(frame)
  return frame {
    name = "Lucky Wheel", title = "LUCKY WHEEL", size = { 920, 620 },
    close = call("Reward Windows/Lucky Wheel", "SpinWheelController.Close"),
    body = {
      ui.group "Stage" {
        anchor = "left", position = { 10, -6 }, size = { WHEEL + 40, WHEEL + 40 },
        ui.image "Wheel" { anchor = "center", size = WHEEL, picture = "rewards/lucky_wheel",
                           numbered(label), numbered(peg) },
        ui.image "Needle" {
          anchor = "top", pivot = { 0.5, 0.78 }, position = { 0, 16 }, size = { 46, 80 },
          picture = "rewards/wheel_needle",
          -- At its tip, where the pegs catch it.
          Trigger2D { radius = 7, center = { 0, -57 } },
          Needle {},
        },
      },
      ui.label "Pitch" {
        anchor = "top-right", position = { 0, -30 }, size = { 380, 150 }, style = "body", align = "left",
        text = "A free spin to try your luck, as often as you like. The prizes here are only for show: "
          .. "win real ones on the fortune wheel.",
      },
      ui.primary_button "Spin" { text = "SPIN", symbol = "autorenew", anchor = "bottom-right", size = { 300, 76 },
                                 fontSize = 30, onClick = call("Reward Windows/Lucky Wheel", "SpinWheelController.TurnWheel") },
      result,
    },
  } {
    SpinWheelController {
      rewards = rewards(), rewardItemComponents = numbered(function(n) return "Reward " .. n end),
      Wheel = "Stage/Wheel", Curve = { { 0, 0 }, { 0.15, 0.12 }, { 0.6, 0.85 }, { 1, 1 } },
      SpinWheelArrowCollider = "Stage/Needle", ResultPanel = "Result", ResultIcon = "Result/Prize/Icon",
      ResultCount = "Result/Prize/Count",
    },
  }
end

return lucky
