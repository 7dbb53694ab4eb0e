-- The armoury: four short-range and four long-range missile types, each bought once and carried one of a
-- kind at a time, and the refill of the type carried.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local catalogue = require "kit/weapons/catalogue"

local SLOT = { 286, 236 }

local KINDS = {
  { prefix = "SR", name = "Short", title = "MISSILES", note = "ONE TARGET, FIRED ONE BY ONE" },
  { prefix = "LR", name = "Long", title = "SALVO MISSILES", note = "FOUR TARGETS AT ONCE" },
}

local function thousands(n)
  local text = tostring(n)
  while true do
    local grouped, count = text:gsub("^(%d+)(%d%d%d)", "%1,%2")
    text = grouped
    if count == 0 then return text end
  end
end

-- The details' children 3, 4 and 5 are the count, the damage and the speed, each a value over a caption.
local function figure(name, caption, x)
  return ui.label(name) {
    style = "number", fontSize = 20, anchor = "top-left", position = { x, -112 }, size = { 84, 26 },
    align = "left",
    ui.label "Caption" { text = caption, style = "caption", fontSize = 11, anchor = "top-left",
                         position = { 0, -26 }, size = { 84, 16 }, align = "left" },
  }
end

-- The card's children: 0 carried, 1 owned, 2 locked, 3 the refill, whose first text is its price. A locked
-- card shows its buy button and the refill side by side, with a gap between them.
local function slot(kind, i, missile)
  local prefix = kind.prefix
  return ui.panel(kind.name .. " " .. i) {
    style = "card", size = SLOT,
    ui.group "Details" {
      ui.image "Picture" { picture = ("thumbnails/%s%d"):format(kind.name, i), preserveAspect = true,
                           anchor = "top", position = { 0, -8 }, size = { 230, 62 } },
      ui.label "Name" { text = missile.name:upper(), fontSize = 17, anchor = "stretch-top", height = 26,
                        position = { 0, -72 }, margin = { 14, 0 } },
      ui.group "Spacer" { size = 0 },
      figure("Count", "IN STOCK", 16),
      figure("Damage", "DAMAGE", 110),
      figure("Speed", "KM/H", 200),
    },
    ui.group "Card" {
      ui.group "Carried" {
        active = false,
        ui.badge "Badge" { text = "CARRIED", anchor = "top-left", position = { 10, -10 }, width = 96,
                           color = ui.color.hud },
      },
      ui.group "Owned" {
        active = false,
        ui.button "Select" {
          text = "CARRY", anchor = "bottom-left", position = { 12, 12 }, size = { 126, 50 }, fontSize = 18,
          onClick = { menu.call(prefix .. "_SelectMissile", i - 1), menu.call "playBtnSound",
                      menu.call(prefix .. "MissilePanelUpdate") },
        },
      },
      ui.group "Locked" {
        active = false,
        ui.image "Shade" { shape = ui.cut(12, { paint = "#02061080" }),
                           margin = { 1, 62, 1, 1 } },
        ui.icon "Padlock" { symbol = "lock", anchor = "top-right", position = { -12, -10 }, size = 26,
                            color = ui.color.muted },
        ui.primary_button "Buy" {
          text = thousands(missile.price), symbol = "shopping_cart", anchor = "bottom-left", position = { 12, 12 },
          size = { 142, 50 }, fontSize = 18,
          onClick = { menu.call "playBtnSound", menu.call(prefix .. "_OnClickBuyJetMissiles", i - 1) },
        },
      },
      ui.button "Refill" {
        symbol = "add_shopping_cart", anchor = "bottom-right", position = { -12, 12 }, size = { 106, 50 },
        fontSize = 18, style = "positive",
        onClick = { menu.call "playBtnSound", menu.call(prefix .. "_sliderPNL_update"),
                    menu.show(kind.name .. " Refill") },
      },
    },
  }
end

local function column(kind, x)
  local slots = { cell = SLOT, columns = 2, spacing = 14, align = "top" }
  for i, missile in ipairs(catalogue[kind.name:lower()]) do slots[i] = slot(kind, i, missile) end
  return ui.group(kind.name .. " Range") {
    anchorMin = { x, 0.5 }, anchorMax = { x, 0.5 }, pivot = { 0.5, 0.5 }, size = { 2 * SLOT[1] + 14, 2 * SLOT[2] + 78 },
    position = { 0, -26 },
    ui.label "Title" { text = kind.title, style = "title", fontSize = 24, anchor = "stretch-top", height = 34,
                       align = "left" },
    ui.label "Note" { text = kind.note, style = "caption", anchor = "stretch-top", height = 20,
                      position = { 0, -34 }, align = "left" },
    ui.grid "Slots"(merge(slots, { anchor = "stretch", margin = { 0, 0, 0, 64 } })),
  }
end

-- The refill of one kind: how many, and what they cost.
local function refill(kind)
  local prefix = kind.prefix
  local done = { menu.call "CloseMissilePurchasePanel", menu.hide(kind.name .. " Refill") }
  return ui.dialog(kind.name .. " Refill") {
    active = false, title = "REFILL " .. kind.title, window = { 640, 360 },
    onClose = done,
    ui.label "Question" { text = "How many?", style = "body", anchor = "stretch-top", height = 30,
                          align = "left" },
    ui.label "Quantity" { text = "1", style = "number", fontSize = 34, anchor = "top-right", size = { 120, 44 },
                          position = { 0, -30 }, align = "right" },
    ui.slider "Amount" {
      anchor = "stretch-top", position = { 0, -84 }, height = 52, margin = { 0, 0, 0, 0 },
      value = 1, minValue = 1, maxValue = 100, wholeNumbers = true,
      onValueChanged = menu.call(prefix .. "_RefillMissile_slider"),
    },
    -- Its price turns red when it is beyond the cash, so the button stays dark.
    ui.button "Confirm" {
      symbol = "paid", anchor = "bottom-right", size = { 260, 64 }, text = "0", fontSize = 26,
      onClick = { menu.call(prefix .. "_RefillMissile"), menu.call(prefix .. "MissilePanelUpdate"),
                  done },
    },
    ui.button "Cancel" { text = "CANCEL", anchor = "bottom-left", size = { 200, 64 },
                         onClick = { done, menu.call "playBtnSoundVariant2" } },
  }
end

local function paths(kind, child)
  local list = {}
  for i = 1, #catalogue.short do list[i] = ("%s %d/%s"):format(kind.name, i, child) end
  return list
end

local panel = ui.group "Armoury Panel" {
  active = false,
  ui.backdrop "Shade" { opacity = 0.55 },
  ui.icon_button "Back" { symbol = "arrow_back", anchor = "top-left", position = { 24, -18 }, size = 60,
                          onClick = { menu.switch("Armoury Panel", "Main Panel"), menu.call "playBtnSoundVariant2" } },
  ui.label "Title" { text = "ARMOURY", style = "display", fontSize = 44, anchor = "top-left",
                     position = { 100, -14 }, size = { 400, 60 }, align = "left" },
  column(KINDS[1], 0.26),
  column(KINDS[2], 0.74),
}

return {
  screen = { panel },
  messages = { refill(KINDS[1]), refill(KINDS[2]) },
  menu = {
    SRmissiles_Datas = catalogue.assets "short", LRmissiles_Datas = catalogue.assets "long",
    SRmissilePanelBtns = paths(KINDS[1], "Card"), LRmissilePanelBtns = paths(KINDS[2], "Card"),
    SR_missile_containers = paths(KINDS[1], "Details"), LR_missile_containers = paths(KINDS[2], "Details"),
    SRmissileQuantitySlider = "Short Refill/Amount", LRmissileQuantitySlider = "Long Refill/Amount",
    SRbtnPriceTextMslPanel = "Short Refill/Confirm/Label", LRbtnPriceTextMslPanel = "Long Refill/Confirm/Label",
    SR_msl_number = "Short Refill/Quantity", LR_msl_number = "Long Refill/Quantity",
  },
  thousands = thousands,
}
