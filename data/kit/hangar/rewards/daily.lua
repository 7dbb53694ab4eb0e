-- The daily rewards: a card for each of seven days, claimed by a tap on the card or on CLAIM.
local ui = require "kit/ui"
local prize = require "kit/hangar/rewards/prize"

local WINDOW = "Reward Windows/Daily Rewards"

-- Day by day: what the card shows, and the cards it collects.
local DAYS = {
  { "CASH", "cash", 1000, { { "Card Cash", 1000 } } },
  { "SHORT RANGE", "sr_missile", 15, { { "Card Short Range", 15 } } },
  { "SPIN TICKET", "ticket", 1, { { "Card Spin Ticket", 1 } } },
  { "CASH", "cash", 5000, { { "Card Cash", 5000 } } },
  { "LONG RANGE", "lr_missile", 10, { { "Card Long Range", 10 } } },
  { "SUPER MISSILE", "super_missile", 2, { { "Card Super Missile", 2 } } },
  { "+10000 CASH", "ticket", 3, { { "Card Spin Ticket", 3 }, { "Card Cash", 10000 } } },
}

local CARD_WIDTH, CARD_GAP = 128, 12

local function look(picture, tint) return { TgtSprite = picture and ("rewards/" .. picture) or false, TgtColor = tint } end

local function day_card(day)
  local name, picture, count = table.unpack(DAYS[day])
  local x = (day - 4) * (CARD_WIDTH + CARD_GAP)
  return ui.group("Day " .. day) {
    anchor = "center", position = { x, 20 }, size = { CARD_WIDTH, 200 },
    CanvasGroup {},
    Image { blocksTouches = true, color = ui.color.clear },
    Button { onClick = call(".", "DailyRewardItem.OnClickThis") },
    ui.image "Glow" { margin = -14, picture = "effects/glow", color = "#FBD240A0", CanvasGroup { alpha = 0 } },
    ui.image "Face" { shape = ui.cut(12, { paint = "#FFFFFF" }) },
    ui.image "Band" { anchor = "stretch-top", height = 34, margin = { 4, 0 }, position = { 0, -4 },
                      shape = ui.cut(8, { paint = "#FFFFFF" }) },
    ui.label "Day" { anchor = "stretch-top", height = 34, position = { 0, -4 }, style = "caption",
                     fontSize = 15, color = ui.color.text },
    ui.image "Icon" { anchor = "center", position = { 0, 8 }, size = 84, preserveAspect = true },
    ui.label "Count" { anchor = "stretch-bottom", height = 34, position = { 0, 34 }, style = "number",
                       fontSize = 26 },
    ui.label "Name" { anchor = "stretch-bottom", height = 22, position = { 0, 12 }, style = "caption",
                      fontSize = 11, color = ui.color.text, margin = { 6, 0 } },
    ui.group "Ready" {
      anchor = "stretch-bottom", height = 4, CanvasGroup { alpha = 0 },
      ui.image "Bar" { color = ui.color.hud },
    },
    ui.group "Tick" {
      CanvasGroup { alpha = 0 },
      ui.image "Shade" { shape = ui.cut(12, { paint = "#020610A0" }) },
      ui.icon "Mark" { symbol = "check_circle", color = ui.color.hud, size = 64 },
    },
    DailyRewardItem {
      _images = { Icon = "Icon", MainBg = "Face", DayBg = "Band" },
      _texts = { Name = "Name", Count = "Count", Day = "Day" },
      _soItems = DAYS[day][4],
      _pnlStates = {
        Normal = look("card_silver", "#8FA4C4"), Unlocked = look("card_gold", "#FFFFFF"),
        Selected = look("card_gold", "#FFFFFF"), Collected = look("card_silver", "#6A7890"),
      },
      _btnStates = {
        Normal = look(false, "#0A1426C0"), Unlocked = look(false, "#2E9A5AE0"),
        Selected = look(false, "#F0B62CF0"), Collected = look(false, "#0A142680"),
      },
      _canvasGroups = { DailyRewardItem = ".", GreenPnl = "Ready", Glow = "Glow", TickMark = "Tick" },
    },
  }
end

local function rewards()
  local list = {}
  for day, entry in ipairs(DAYS) do
    local name, picture, count = table.unpack(entry)
    list[day] = { Name = name, icon = "rewards/" .. picture, count = count, day = day }
  end
  return list
end

local function numbered(make)
  local list = {}
  for day = 1, #DAYS do list[day] = make(day) end
  return list
end

local result = prize "Result" {
  caption = "COLLECTED", caption_y = -40, caption_color = ui.color.hud, rays = { 20, 460 }, glow = true,
}

local function window(o)
  return ui.group(o.name) {
    active = false,
    ui.backdrop "Backdrop" { opacity = 0.8 },
    ui.panel "Window" {
      size = o.size,
      ui.header "Header" { text = o.title },
      ui.icon_button "Close" { symbol = "close", anchor = "top-right", position = { -12, -10 }, size = 52,
                               onClick = o.close },
      ui.group "Body" { margin = { 28, 26, 28, 94 }, o.body },
    },
  }
end

local daily = window {
  name = "Daily Rewards", title = "DAILY REWARDS", size = { 1080, 520 },
  close = call(WINDOW, "DailyRewardsWindow.OnClickCloseButton"),
  body = {
    ui.label "Pitch" { anchor = "stretch-top", height = 30, style = "body", fontSize = 18,
                       text = "A new reward every day. Come back each day to collect them all." },
    numbered(day_card),
    ui.label "Countdown" { anchor = "bottom-left", size = { 420, 40 }, position = { 0, 8 }, style = "caption",
                           fontSize = 20, align = "left", color = ui.color.text, text = "Return in 00:00:00" },
    ui.primary_button "Claim" { text = "CLAIM", symbol = "redeem", anchor = "bottom-right", size = { 260, 68 },
                                onClick = call(WINDOW, "DailyRewardsWindow.OnClickClaimButton") },
    result,
  },
} {
  DailyRewardsWindow {
    ResultPanel = "Result", ResultIcon = "Result/Prize/Icon", ResultCount = "Result/Prize/Count",
    ClaimButton = "Claim", _rewards = rewards(),
    rewardItemComponents = numbered(function(day) return "Day " .. day end),
    _isQuestOn = true, _txtTimeRemainingTillNextReward = "Countdown",
  },
}

return { window = daily, frame = window }
