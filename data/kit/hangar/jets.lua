-- The jet selection: the ten jets in the hangar's order, their figures, the price or the way on, and the
-- skins of an owned jet. `play_Button` ("Fly") is the way on to the missions.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local deck = require "kit/hangar/deck"
local jets = require "kit/player/jets"
local weapons = require "kit/player/weapons"

local TITLES = {
  Mirage2000 = "MIRAGE 2000", F5 = "F-5", F4 = "F-4", F16 = "F-16", J20 = "J-20", Rafale = "RAFALE",
  F18 = "F/A-18", Mig29 = "MIG-29", F22 = "F-22", F35 = "F-35",
}
-- In cash. The figures shown are the flying jet's own: each dearer jet is faster, tougher, quicker to turn
-- and fires more rounds; all lock on at the same range.
local PRICES = {
  Mirage2000 = 0, F5 = 6000, F4 = 14000, F16 = 24000, J20 = 36000, Rafale = 48000, F18 = 60000, Mig29 = 72000,
  F22 = 86000, F35 = 100000,
}
-- The hangar knows a jet by a name of its own, which its stored keys carry.
local KEY_NAMES = { Rafale = "Raffale" }

local CELL, SPACING, PER_PAGE = { 150, 96 }, 10, 4

local function sequence(tracks) return AnimationSequence { clip = { tracks = tracks } } end

local function fade_in(seconds) return { ".", "CanvasGroup.alpha", { { 0, 0 }, { seconds, 1 } } } end

-- Faded out, a group must let touches through to what lies under it.
local function touchable()
  return {
    { ".", "CanvasGroup.interactable", { { 0, false }, { 0.01, true } } },
    { ".", "CanvasGroup.blocksTouches", { { 0, false }, { 0.01, true } } },
  }
end

local function jet_button(i, entry)
  return ui.image(entry.name .. " Button") {
    size = CELL, shape = ui.shape.card,
    Button { onClick = menu.call("JetHandlers", i - 1), pressedScale = 0.96 },
    ui.group "Normal" {},
    ui.image "Selected" { active = false, shape = ui.shape.selected },
    ui.image "Picture" { picture = "thumbnails/" .. entry.name, preserveAspect = true, margin = { 8, 24, 8, 4 } },
    ui.label "Name" { text = TITLES[entry.name], style = "caption", fontSize = 13, color = ui.color.text,
                      anchor = "stretch-bottom", height = 22, position = { 0, 4 } },
  }
end

local buttons, names, catalogue, switchers, name_paths = {}, {}, {}, {}, {}
for i, entry in ipairs(jets) do
  buttons[i] = jet_button(i, entry)
  names[i] = ui.label(entry.name) { active = false, text = TITLES[entry.name], style = "display",
                                    align = "left" }
  switchers[i] = "Jet List/" .. entry.name .. " Button"
  name_paths[i] = "Jet Name/" .. entry.name
  catalogue[i] = merge({
    jetName = KEY_NAMES[entry.name] or entry.name, jet_ID = i - 1, jet_Price = PRICES[entry.name],
    speed = entry.top, hp = entry.life, lockingRange = weapons.LOCKING_RANGE,
  }, deck.models(entry.name))
end

local function figure(name, top, symbol, caption, color)
  return ui.group(name) {
    anchor = "stretch-top", position = { 0, -top }, height = 58,
    ui.icon "Icon" { symbol = symbol, color = ui.color.muted, anchor = "top-left", position = { 0, -2 }, size = 22 },
    ui.label "Caption" { text = caption, style = "caption", anchor = "stretch-top", height = 22,
                         align = "left", margin = { 30, 0, 0, 0 } },
    ui.label "Value" { style = "caption", fontSize = 15, color = ui.color.text, anchor = "stretch-top",
                       height = 22, align = "right" },
    ui.bar "Bar" { anchor = "stretch-bottom", height = 14, position = { 0, 6 }, value = 0, color = color },
  }
end

local function loadout(name, top, caption)
  return ui.group(name) {
    anchor = "stretch-top", position = { 0, -top }, height = 44,
    ui.image "Picture" { anchor = "left", size = { 84, 40 }, preserveAspect = true },
    ui.label "Caption" { text = caption, style = "caption", anchor = "stretch-top", height = 20,
                         align = "left", margin = { 96, 0, 0, 0 } },
    ui.label "Count" { style = "number", fontSize = 20, anchor = "stretch-bottom", height = 24,
                       align = "left", margin = { 96, 0, 0, 0 } },
  }
end

-- The pictures that the loadout takes its own from, one for each type of the kind.
local MISSILE_TYPES = 4
local function missile_pictures(family)
  local pictures = { active = false }
  for i = 1, MISSILE_TYPES do pictures[i] = ui.image(family .. " " .. i) { picture = "thumbnails/" .. family .. i } end
  return ui.group(family .. " Pictures")(pictures)
end
local function picture_paths(family)
  local paths = {}
  for i = 1, MISSILE_TYPES do paths[i] = ("%s Pictures/%s %d"):format(family, family, i) end
  return paths
end

-- High enough that the skins list, which rises taller than the jet list, clears it on a wide screen.
local figures = ui.panel "Figures" {
  style = "glass", anchor = "left", pivot = { 0, 0.5 }, position = { 24, 40 }, size = { 310, 330 },
  ui.group "Inside" {
    margin = { 20, 18 },
    figure("Speed", 0, "speed", "TOP SPEED", ui.color.accent),
    figure("Armour", 66, "shield", "ARMOR", ui.color.hud),
    figure("Lock", 132, "gps_fixed", "LOCKING RANGE", ui.color.ally),
    ui.rule "Rule" { anchor = "stretch-top", position = { 0, -200 } },
    loadout("Short Range", 212, "MISSILES"),
    loadout("Long Range", 256, "SALVO"),
    missile_pictures "Short",
    missile_pictures "Long",
    UpdateJetPanel {
      Sr_leftMSL_txt = "Short Range/Count", Lr_leftMSL_txt = "Long Range/Count",
      Current_Sr_msl_sprite = "Short Range/Picture", Current_Lr_msl_sprite = "Long Range/Picture",
      Sr_MSL_sprites = picture_paths "Short", Lr_MSL_sprites = picture_paths "Long",
    },
  },
}

local function page_button(name, symbol, x, operation)
  return ui.icon_button(name) { symbol = symbol, anchor = "left", position = { x, 0 }, size = { 48, 96 },
                                onClick = call("Jet List", "Pagination." .. operation) }
end

local list_width = PER_PAGE * (CELL[1] + SPACING) - SPACING
-- Page 1 starts at the fifth jet and page 2 at the ninth, so the list ends in two empty places.
local strip = ui.group "Jet Strip" {
  anchor = "bottom", position = { -80, 62 }, size = { list_width + 116, CELL[2] + 10 },
  CanvasGroup {},
  sequence { fade_in(0.3), table.unpack(touchable()) },
  ui.scroll_list "Jet List" {
    horizontal = true, spacing = SPACING, stretch = false, view = Pagination, margin = { 58, 0 },
    padding = { 0, 0, 2 * (CELL[1] + SPACING), 0 },
    buttons,
  } {
    Pagination { inertia = true, onValueChanged = call("Jet List", "Pagination.OnScroll2") },
  },
  page_button("Previous Page", "chevron_left", 0, "PrevPage"),
  page_button("Next Page", "chevron_right", list_width + 68, "NextPage"),
}

local skin_template = object "Skin Templates" {
  active = false,
  ui.image "Skin Button" {
    size = { 150, 112 }, shape = ui.shape.card,
    Button { onClick = call(".", "BtnSkin.BtnClicked"), pressedScale = 0.96 },
    BtnSkin { _txtName = "Name", _txtPrice = "Price", _imgSkin = "Picture", _cgSelected = "Selected" },
    ui.image "Selected" { shape = ui.shape.selected, CanvasGroup { alpha = 0 } },
    ui.image "Picture" { preserveAspect = true, margin = { 8, 30, 8, 22 } },
    ui.label "Name" { style = "caption", color = ui.color.text, anchor = "stretch-bottom", height = 20,
                      position = { 0, 6 } },
    ui.label "Price" { style = "caption", fontSize = 13, color = ui.color.accent, anchor = "top-right",
                       size = { 90, 18 }, position = { -10, -6 }, align = "right" },
  },
}

local skins = ui.group "Skins" {
  active = false,
  SkinsHandler {
    _btnSelectSkinGo = "Wear Skin", _skinUiGo = "Skin List", _skinUiTween = "Skin List", _btnSkinsUiTween = "Skins Button",
    _btnSkinTemplate = "Skin Templates/Skin Button", _skinBtnsHolder = "Skin List/Row",
  },
  skin_template,
  ui.panel "Skin List" {
    active = false, style = "glass", anchor = "bottom", position = { -80, 52 }, size = { 660, 172 },
    CanvasGroup {},
    sequence { fade_in(0.25), { ".", "UiRect.position.y", { { 0, 0 }, { 0.3, 52, "OutCubic" } } },
               table.unpack(touchable()) },
    ui.label "Title" { text = "SKINS", style = "caption", anchor = "top-left", position = { 18, -16 },
                       size = { 200, 20 }, align = "left" },
    ui.icon_button "Close" { symbol = "close", anchor = "top-right", position = { -8, -6 }, size = 40,
                             onClick = call("/Hangar", "MenuManager.ToggleJetCamos") },
    ui.row "Row" { margin = { 16, 10, 16, 50 }, spacing = 12, align = "left" },
  },
  ui.button "Skins Button" {
    text = "SKINS", symbol = "palette", anchor = "bottom-right", position = { -24, 126 }, size = { 200, 60 },
    -- Gone, it must not be pressed: an unowned jet has no skins to show.
    CanvasGroup { alpha = 0, interactable = false, blocksTouches = false },
    sequence { fade_in(0.25), table.unpack(touchable()) },
    onClick = call("/Hangar", "MenuManager.ToggleJetCamos"),
  },
}

local selection = ui.group "Jet Selection" {
  active = false,
  ui.icon_button "Back" { symbol = "arrow_back", anchor = "top-left", position = { 24, -18 }, size = 60,
                          onClick = { menu.call "OnClickBack_JetSelection", menu.call "playBtnSoundVariant2" } },
  ui.group "Jet Name" { anchor = "top-left", position = { 100, -14 }, size = { 600, 68 }, names },
  ui.label "Hint" { text = "<icon=touch_app> DRAG TO LOOK AROUND", style = "caption", color = "#DCE8F6",
                    anchor = "top-left", position = { 104, -84 }, size = { 400, 20 }, align = "left",
                    Text { shadow = { 0, -1.5 }, shadowColor = "#000000A0" } },
  figures,
  strip,
  skins,
  ui.group "Buy Button" {
    anchor = "bottom-right", position = { -24, 24 }, size = { 300, 84 },
    ui.primary_button "Buy" {
      text = "BUY", symbol = "shopping_cart", size = { 300, 84 }, fontSize = 28,
      onClick = { menu.call "playBtnSound", menu.show "Purchase Confirmation" },
      override "Label" { Text { align = "left" }, UiRect { margin = { 58, 4, 14, 4 } } },
      ui.label "Price" { style = "number", fontSize = 26, color = ui.color.ink, align = "right",
                         margin = { 0, 4, 20, 4 } },
    },
  },
  ui.primary_button "Fly" {
    text = "FLY", symbol = "flight_takeoff", anchor = "bottom-right", position = { -24, 24 }, size = { 300, 84 },
    onClick = { menu.call "OnClickNext", menu.call "OnClickBattle" },
  },
  ui.primary_button "Wear Skin" {
    active = false, text = "WEAR", symbol = "check", anchor = "bottom-right", position = { -24, 24 },
    size = { 300, 84 }, onClick = { call("Skins", "SkinsHandler.SelectSkin"), menu.call "playBtnSound" },
  },
}

return {
  screen = { selection },
  menu = {
    jet_Selection = "Jet Selection", Fighter_Jets = catalogue, _soPlayerJetsPack = "Player Jets",
    JetSwitcher = switchers, JetNames = name_paths,
    jetSpeed = "Speed/Value", jetHp = "Armour/Value", jetLockingRange = "Lock/Value",
    speed = "Speed/Bar", hp = "Armour/Bar", lockingRange = "Lock/Bar",
    price_Label = "Buy/Price", buy_Button = "Buy Button", play_Button = "Fly", _btnSelectSkin = "Wear Skin",
    _skinsHandler = "Skins", _btnJetCamosTween = "Skins Button", _jetBtnsTween = "Jet Strip",
  },
  prices = PRICES,
}
