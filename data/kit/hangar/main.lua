-- The main panel: the pilot's rank, the cash, the way to the jets and the armoury, and the way out.
-- "Play" leads to the jets; the column "Reward Buttons" is where the daily offers put their buttons.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"

local BADGES = 10

local function badges()
  local list = {}
  for rank = 1, BADGES do
    list[rank] = ui.image("Badge " .. rank) { active = false, picture = "ranks/" .. rank, preserveAspect = true }
  end
  return list
end

local function badge_paths()
  local list = {}
  for rank = 1, BADGES do list[rank] = "Pilot Card/Badge/Badge " .. rank end
  return list
end

local pilot = ui.panel "Pilot Card" {
  style = "glass", anchor = "top-left", position = { 24, -18 }, size = { 420, 104 },
  ui.group "Badge" { anchor = "left", position = { 10, 0 }, size = 84, badges() },
  ui.label "Gamer Tag" { text = "GUEST", anchor = "stretch-top", position = { 0, -12 }, height = 32,
                         align = "left", margin = { 106, 0, 16, 0 } },
  ui.bar "Rank Bar" { anchor = "stretch-top", position = { 0, -52 }, height = 12, value = 0,
                      margin = { 106, 0, 18, 0 } },
  ui.group "Rank Caption" {
    anchor = "stretch-bottom", height = 28, position = { 0, 10 }, margin = { 106, 0, 16, 0 },
    ui.label "Progress" { style = "caption", fontSize = 16, align = "left", color = ui.color.text },
  },
  ui.group "Top Rank Caption" {
    active = false, anchor = "stretch-bottom", height = 28, position = { 0, 10 }, margin = { 106, 0, 16, 0 },
    ui.label "Progress" { style = "caption", fontSize = 16, align = "left", color = ui.color.text },
  },
}

local function corner_button(name, symbol, x, onClick)
  return ui.icon_button(name) { symbol = symbol, anchor = "top-right", position = { x, -18 }, size = 60,
                                onClick = onClick }
end

local main = ui.group "Main Panel" {
  pilot,
  corner_button("Settings", "settings", -248, menu.call "OnClickSetting"),
  corner_button("Rate", "star", -318, { menu.call "playBtnSound", menu.show "Rate Dialog" }),
  corner_button("Quit", "power_settings_new", -388, { menu.call "playBtnSoundVariant3",
                                                         menu.show "Quit Dialog" }),
  ui.column "Reward Buttons" {
    anchor = "left", pivot = { 0, 0.5 }, position = { 24, 0 }, size = { 84, 320 }, align = "top",
  },
  ui.button "Armoury" {
    text = "ARMOURY", symbol = "rocket_launch", anchor = "bottom-left", position = { 24, 24 },
    size = { 250, 72 },
    onClick = { menu.call "LRMissilePanelUpdate", menu.call "SRMissilePanelUpdate",
                menu.switch("Main Panel", "Armoury Panel") },
  },
  ui.primary_button "Play" {
    text = "PLAY", symbol = "flight_takeoff", anchor = "bottom-right", position = { -24, 24 },
    size = { 300, 84 }, fontSize = 30, onClick = menu.call "OnClickPlay",
  },
}

-- Over every panel of the menu screen, so that a price can be weighed against it.
local wallet = ui.group "Wallet" {
  ui.button "Cash" {
    anchor = "top-right", position = { -24, -22 }, size = { 210, 52 }, symbol = "paid", text = "0",
    fontSize = 22, onClick = { menu.call "playCashBtnSound", menu.call "OnClickCashLabel" },
    override "Icon" { Icon { color = ui.color.accent } },
    ui.icon "Add" { symbol = "add_circle", anchor = "right", position = { -10, 0 }, size = 26,
                    color = ui.color.accent },
    override "Label" { Text { align = "right" }, UiRect { margin = { 54, 4, 44, 4 } } },
  },
}

return {
  screen = { main, wallet },
  menu = { main_Panel = "Main Panel", cash_Label = "Wallet/Cash/Label", gamertag = "Pilot Card/Gamer Tag" },
  xp = {
    mainPanelXpSlider = "Rank Bar", rankImages = badge_paths(),
    containerForNormalXp = "Rank Caption", normal_xp = "Rank Caption/Progress",
    containerForXpExceedingLevels = "Top Rank Caption", exceeding_xp = "Top Rank Caption/Progress",
  },
}
