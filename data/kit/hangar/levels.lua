-- The campaign and sea-offensive level lists: a card for each level of a series (levels/campaign.lua and
-- its like), which the menu marks as locked, open, next or played.
local ui = require "kit/ui"
local page = require "kit/hangar/page"
local series = require "kit/mission/series"
local color, faded = ui.color, ui.faded
local levels = {}

local CARD = { 276, 420 }

-- The menu finds the marks and texts of a card by their place: keep this order.
local function level_card(n, level, select, tint)
  return object(("Level %02d"):format(n)) {
    UiRect { size = CARD },
    Image { shape = page.card, blocksTouches = true },
    Button { onClick = { call(".", select) } },
    BtnLevelHandler { _levelIndex = n },
    ui.group "Face" {
      ui.image "Band" {
        anchor = "stretch-top", height = 168, margin = { 3, 0 }, position = { 0, -3 },
        shape = { corners = { 10, 0, 0, 0 }, chamfer = true, paint = faded(tint, 0.34), paintTo = faded(tint, 0.04) },
      },
      ui.label "Kicker" { text = "MISSION", style = "caption", anchor = "top", position = { 0, -22 },
                          size = { 200, 20 } },
    },
    ui.image "Highlight" {
      active = false, margin = -4,
      shape = merge(ui.shape.selected, { paint = "#FFFFFF00", paintTo = "#FBE25D18" }),
      ui.badge "Next" { text = "NEXT", anchor = "top", position = { 0, 12 }, width = 86 },
    },
    ui.group "Played" {
      active = false,
      ui.icon "Done" { symbol = "check_circle", color = color.hud, anchor = "top-right", position = { -14, -14 },
                       size = 34 },
      ui.label "Again" { text = "FLY AGAIN", style = "caption", color = color.hud, anchor = "bottom",
                         position = { 0, 20 }, size = { 220, 22 } },
    },
    ui.group "Open" {
      active = false,
      ui.icon "Play" { symbol = "play_circle", color = color.accent, anchor = "bottom", position = { 0, 16 },
                       size = 44 },
    },
    ui.group "Locked" {
      active = false,
      ui.image "Cover" { shape = merge(ui.shape.card, { paint = "#050B18B0", paintTo = "#050B18E8" }) },
      ui.icon "Padlock" { symbol = "lock", color = color.muted, anchor = "bottom", position = { 0, 20 }, size = 40 },
    },
    ui.icon "Cash Symbol" { symbol = "paid", color = color.accent, anchor = "top-left", position = { 22, -342 },
                            size = 24 },
    ui.group "Information" {
      ui.label "Number" { text = tostring(n), style = "display", fontSize = 68, color = color.text,
                          anchor = "stretch-top", height = 80, position = { 0, -50 } },
      ui.label "Name" { text = level.name, style = "heading", fontSize = 22, anchor = "stretch-top", height = 30,
                        position = { 0, -178 }, margin = { 16, 0 } },
      ui.label "Reward" { text = tostring(level.cash), style = "number", fontSize = 22, align = "left",
                          anchor = "top-left", position = { 54, -338 }, size = { 190, 32 } },
      ui.label "Description" { text = level.briefing, style = "body", fontSize = 14, color = color.muted,
                               align = "top", anchor = "stretch-top", height = 106, position = { 0, -212 },
                               margin = { 16, 0 }, Text { lineHeight = 1.25 } },
    },
    ui.label "Experience" { text = ("+%d XP"):format(level.xp or 0), style = "caption", fontSize = 16,
                            color = color.text, align = "right", anchor = "top-right", position = { -22, -342 },
                            size = { 110, 24 } },
  }
end

-- One mode's list. mode: a series (levels/campaign.lua); type: 0 campaign, 1 sea offensive.
local function list(name, title, kicker, mode, type, tint)
  local select = type == 0 and "BtnLevelHandler.SelectCampaignLevel" or "BtnLevelHandler.SelectSeaOffensiveLevel"
  local cards = { horizontal = true, spacing = 20, padding = { 60, 22 }, stretch = false, align = "left",
                  anchor = "stretch-x", height = CARD[2] + 60, position = { 0, -22 } }
  for n, level in ipairs(mode.levels) do cards[n] = level_card(n, level, select, tint) end
  return page.page(name, "Mode Selection", title, kicker) {
    ui.scroll_list "Level List" (cards) {
      LevelListScroller { type = type, scrollView = "." },
      PointerEvents { onClick = call(".", "LevelListScroller.OnPointerClick") },
    },
  }
end

local campaign = require "levels/campaign"
local sea = require "levels/sea_offensive"

function levels.panels()
  return {
    list("Campaign Levels", "CAMPAIGN", "CHOOSE A MISSION", campaign, 0, color.ally),
    list("Sea Offensive Levels", "SEA OFFENSIVE", "CHOOSE A STRIKE", sea, 1, "#3CC8C0"),
  }
end

local function buttons(panel, mode)
  local list = {}
  for n in ipairs(mode.levels) do list[n] = ("%s/Level List/Level %02d"):format(panel, n) end
  return list
end

levels.menu = {
  Level_btns = buttons("Campaign Levels", campaign),
  SeaLevel_btns = buttons("Sea Offensive Levels", sea),
  LevelData = series.asset_names(campaign),
  SeaLevelData = series.asset_names(sea),
  campaignScrollRect = ref("Campaign Levels/Level List", "ScrollView"),
  seaOffensiveScrollRect = ref("Sea Offensive Levels/Level List", "ScrollView"),
}

return levels
