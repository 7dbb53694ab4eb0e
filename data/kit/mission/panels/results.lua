-- The pieces of a result screen, and the two made of them for levels: "Pass Panel" and "Fail Panel".
-- A sheet takes the left half, and leaves the right to the jet.
local ui = require "kit/ui"
local motion = require "kit/motion"
local color, faded = ui.color, ui.faded
local results = {}

local WIDTH, INSET = 640, 36
local INNER = WIDTH - 2 * INSET
local RANKS = 10
local TIERS = { { "CADET", "#E09A58" }, { "OFFICER", "#BFD6F2" }, { "ACE", "#FBD040" } }
local TIP = "Drop flares when the missile warning sounds, and keep your shield for when you are surrounded."

local function at(x, top, width, height)
  return { anchor = "top-left", pivot = 0.5, position = { INSET + x + width / 2, -top - height / 2 },
           size = { width, height } }
end

-- verdict, tint; kicker, the small word above the verdict. Its items go on the "Sheet".
results.sheet = ui.define({ anchor = "stretch", active = false, kicker = "MISSION" }, function(o)
  return {
    ui.image "Shade" {
      margin = -2, blocksTouches = true, shape = { paint = "#020610D0", paintTo = "#02061000",
                                                   sideways = true },
      motion.fade(0, 0.5),
    },
    ui.panel "Sheet" {
      anchor = "left", position = { 48, 14 }, size = { WIDTH, 580 }, motion.slide("x", -200, 48),
      ui.image "Band" {
        anchor = "stretch-top", height = 126, position = { 0, -3 }, margin = { 2, 0 },
        shape = { corners = { 16, 0, 0, 0 }, chamfer = true, paint = faded(o.tint, 0.3),
                  paintTo = faded(o.tint, 0.02),
                  sideways = true },
        ui.rule "Rule" { color = o.tint, height = 2 },
      },
      ui.label "Kicker" (merge(at(2, 22, INNER, 28), { text = o.kicker, style = "caption", fontSize = 20,
                                                        color = color.text, align = "left" })),
      ui.label "Verdict" (merge(at(0, 48, INNER, 68), { text = o.verdict, style = "display", color = o.tint,
                                                         align = "left", motion.pop(0.25, 1.35) })),
    },
  }
end, "Sheet")

-- A figure in the row under the verdict: the `place`th of `count`. The child "Value" shows it.
function results.figure(name, place, count, symbol, tint)
  local width = (INNER - 16 * (count - 1)) / count
  return ui.panel(name)(merge(at((place - 1) * (width + 16), 152, width, 96), {
    style = "card", motion.pop(0.45 + 0.15 * place),
    ui.icon "Icon" { symbol = symbol, color = tint, anchor = "left", position = { 18, 0 }, size = 52 },
    ui.label "Caption" { text = name:upper(), style = "caption", align = "right",
                         margin = { 76, 58, 20, 12 } },
    ui.label "Value" { style = "number", fontSize = 38, color = tint, align = "right",
                       margin = { 76, 8, 20, 36 } },
  }))
end

-- The same, narrower, for four or more in the row: the caption over the value.
function results.stat(name, place, count, symbol, tint)
  local width = (INNER - 12 * (count - 1)) / count
  return ui.panel(name)(merge(at((place - 1) * (width + 12), 152, width, 96), {
    style = "card", motion.pop(0.45 + 0.15 * place),
    ui.icon "Icon" { symbol = symbol, color = tint, anchor = "top-left", position = { 14, -12 }, size = 24 },
    ui.label "Caption" { text = name:upper(), style = "caption", align = "left", anchor = "stretch-top",
                         height = 24, position = { 0, -12 }, margin = { 44, 0, 10, 0 } },
    ui.label "Value" { style = "number", fontSize = 34, color = tint, align = "left",
                       margin = { 16, 10, 12, 44 } },
  }))
end

local function numbered(count, make)
  local list = {}
  for n = 1, count do list[n] = make(n) end
  return list
end

-- The player's badge, and a bar that runs to the next one.
function results.rank()
  local function badge(n)
    return ui.image("Rank " .. n) { active = false, picture = "ranks/" .. n, anchor = "left", size = 176,
                                    pivot = 0.5, position = { 78, 0 }, motion.pop(0, 1.7) }
  end
  local function next_badge(n)
    return ui.image("Next Rank " .. n) { active = false, picture = "ranks/" .. n, color = "#8FA4C4C0",
                                         anchor = "right", position = { 8, -8 }, size = 88 }
  end
  local function tier(n)
    local name, tint = table.unpack(TIERS[n])
    return ui.group("Tier " .. n) {
      active = false,
      ui.image "Halo" { anchor = "left", pivot = 0.5, position = { 78, 0 }, size = 210,
                        picture = "effects/glow",
                        color = faded(tint, 0.55) },
      ui.label "Name" { text = name, style = "title", color = tint, align = "left", anchor = "left",
                        position = { 180, 26 }, size = { 280, 40 } },
    }
  end
  local function bar(name, tint) return ui.bar(name) { anchor = "stretch", value = 0, color = tint } end
  return ui.group "Rank" (merge(at(0, 270, INNER, 176), {
    motion.fade(0.9, 0.4),
    numbered(#TIERS, tier),
    numbered(RANKS, badge),
    numbered(RANKS, next_badge),
    ui.label "Caption" { text = "RANK", style = "caption", align = "left", anchor = "left",
                         position = { 181, 54 } },
    ui.group "Bars" {
      anchor = "left", position = { 176, -16 }, size = { 310, 24 },
      bar("New Bar", color.accent),
      bar("Previous Bar", color.ally) { Image { color = color.clear } },
    },
  }))
end

-- The manager's fields for the rank display of that panel. Their names end in `suffix`.
function results.rank_fields(panel, suffix)
  local function paths(count, name)
    return numbered(count, function(n) return panel .. "/" .. name .. n end)
  end
  return {
    ["previousXpSlider" .. suffix] = panel .. "/Previous Bar",
    ["RankImages" .. suffix] = paths(RANKS, "Rank "),
    ["NextRankImages" .. suffix] = paths(RANKS, "Next Rank "),
    ["RankMainImages" .. suffix] = paths(#TIERS, "Tier "),
  }
end

local function glint()
  return ui.group "Glint" {
    margin = { 10, 2 }, Mask {}, ButtonShineEffect { shine = "Shine", loopDelay = 1.8, duration = 0.7 },
    ui.image "Shine" { size = { 64, 72 }, color = "#FFFFFF70", shape = { slant = 30 } },
  }
end

-- The row at the foot of a sheet. Each entry is { name, text, symbol, calls }; the last is the one to press.
function results.buttons(name, entries)
  local function button(n)
    local button_name, text, symbol, calls = table.unpack(entries[n])
    local options = { text = text, symbol = symbol, onClick = calls, height = 72 }
    if n == #entries then
      return ui.primary_button(button_name)(merge(options, { grow = 1, key = true, glint() }))
    end
    if #entries > 2 then return ui.icon_button(button_name)(merge(options, { size = { 88, 72 } })) end
    return ui.button(button_name)(merge(options, { width = 220 }))
  end
  return ui.row(name)(merge(at(0, 472, INNER, 72), { motion.fade(1.1), numbered(#entries, button) }))
end

-- Offered now and then after a pass. `manager` is the type of the object "/Game".
function results.rate_us(manager)
  local notice = require "kit/notice"
  local close = call("Rate Us", "SetActive", false)
  return notice "Rate Us" {
    active = false, title = "ENJOYING ZELMAR?", symbol = "star",
    text = "A rating helps other pilots find the game.",
    ui.button "Later" { text = "LATER", anchor = "bottom-left", position = { 60, 0 }, onClick = close },
    ui.primary_button "Rate" { text = "RATE", anchor = "bottom-right", position = { -60, 0 },
                               onClick = { call("/Game", manager .. ".OnClickRateUs"), close } },
  }
end

local function leave(command)
  return { call("/Game", "GameManager.ShowInterstitalAd"), call("/Interface", "UIManager." .. command) }
end

local HOME = { "Home", "HANGAR", "home", leave "QuitToMainMenu" }
local RESTART = { "Restart", "RESTART", "replay", leave "RestartLevel" }
local RETRY = { "Retry", "RETRY", "replay", leave "RestartLevel" }
local NEXT = { "Next", "NEXT MISSION", "double_arrow", leave "NextLevel" }

-- One of our other games, in the top right-hand corner: the jet has the middle of the right half.
local function promoted(point)
  return require("kit/promotion")("Promotion") { point = point, anchor = "top-right", position = { -24, -24 } }
end

function results.pass_panel()
  local double = ui.button "Double Cash" {
    style = "positive", text = "DOUBLE CASH", symbol = "play_circle", anchor = "right", position = { 340, 0 },
    size = { 280, 72 }, ignoreLayout = true,
    onClick = { call("/Game", "GameManager.RewardedVideoAward"), call("Double Cash", "SetActive", false) },
  }
  return results.sheet "Pass Panel" {
    verdict = "ACCOMPLISHED", tint = color.accent,
    CheckRewarded { normalButtons = "Buttons", rewardedAdButtons = "Doubling Buttons" },
    results.figure("Cash", 1, 2, "paid", color.accent),
    results.figure("Experience", 2, 2, "military_tech", "#8FD8FF"),
    results.rank(),
    results.buttons("Buttons", { HOME, RESTART, NEXT }),
    results.buttons("Doubling Buttons", { HOME, RESTART, NEXT }) { active = false, double },
  } { promoted "LvlPass" }
end

function results.fail_panel()
  return results.sheet "Fail Panel" {
    verdict = "FAILED", tint = color.threat,
    ui.panel "Advice" (merge(at(0, 152, INNER, 96), {
      style = "card", motion.pop(0.6),
      ui.icon "Icon" { symbol = "tips_and_updates", color = color.accent, anchor = "left",
                       position = { 18, 0 }, size = 44 },
      ui.label "Tip" { text = TIP, style = "body", fontSize = 18, align = "left", margin = { 80, 6, 18, 6 } },
    })),
    results.rank(),
    results.buttons("Buttons", { HOME, RETRY }),
  } { promoted "LvlFail" }
end

-- The duel's: who won, the tally, and the way back. `OneVsOneResult` fills it.
function results.duel_panel()
  return results.sheet "Duel Result" {
    kicker = "DUEL", verdict = "", tint = color.accent,
    OneVsOneResult {
      _txtWinStatus = "Verdict", _txtKills = "Kills/Value", _txtDeaths = "Losses/Value", _txtScore = "Score/Value",
      _ImgScoreHolder = "Score",
    },
    results.figure("Kills", 1, 3, "gps_fixed", color.accent),
    results.figure("Losses", 2, 3, "flight", color.threat),
    results.figure("Score", 3, 3, "emoji_events", "#8FD8FF"),
    ui.label "Opponent" (merge(at(0, 290, INNER, 48), { style = "title", align = "left", motion.fade(0.9, 0.4) })),
    ui.label "Note" (merge(at(0, 350, INNER, 60), {
      text = "A kill is worth 1000 points, and each time you are shot down costs 400.", style = "body",
      fontSize = 18, align = "left", wrap = true, motion.fade(1, 0.4),
    })),
    results.buttons("Buttons", { HOME, { "Rematch", "REMATCH", "replay", leave "RestartLevel" } }),
  }
end

return results
