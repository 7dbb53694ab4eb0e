-- The pause screen's store, a page of its book: more of the missiles carried, and flares, for cash.
local ui = require "kit/ui"
local settings = require "kit/settings"

local ROW_HEIGHT, TYPES = 78, 4

local function handler(operation) return call("Book", "SettingsHandler." .. operation) end

local function pictures(name, family)
  local list = {}
  for i = 1, TYPES do
    list[i] = ui.image(family .. i) { active = false, picture = ("thumbnails/%s%d"):format(family, i),
                                      preserveAspect = true }
  end
  return ui.group(name) { anchor = "left", size = { 120, 56 }, list }
end

local function row(place, name, caption, left, operation, most)
  return ui.group(name .. " Row") {
    anchor = "stretch-top", position = { 0, -place * ROW_HEIGHT }, height = ROW_HEIGHT,
    left,
    ui.label "Caption" { text = caption, style = "caption", anchor = "left", position = { 132, 0 },
                         size = { 150, 24 }, align = "left" },
    ui.slider(name .. " Amount") {
      anchor = "right", position = { -84, 0 }, width = 340, value = 0, minValue = 0, maxValue = most,
      wholeNumbers = true, onValueChanged = handler(operation),
    },
    ui.label(name .. " Number") { text = "0", style = "number", anchor = "right", size = { 70, 36 },
                                  align = "right" },
    ui.rule "Rule" { color = ui.faded(ui.color.edge, 0.35) },
  }
end

local page = settings.page("Ammo Page", {
  row(0, "Missile", "MISSILES", pictures("Missile Pictures", "Short"), "SR_RefillMissile_slider", 100),
  row(1, "Salvo", "SALVO MISSILES", pictures("Salvo Pictures", "Long"), "LR_RefillMissile_slider", 100),
  row(2, "Flare", "FLARES", ui.icon "Flare Icon" { symbol = "flare", anchor = "left", position = { 40, 0 },
                                                  size = 44, color = ui.color.accent },
      "Flare_slider", 100),
  ui.group "Checkout" {
    anchor = "stretch-bottom", height = 72,
    ui.label "Cash Caption" { text = "YOUR CASH", style = "caption", anchor = "top-left", size = { 160, 20 },
                              align = "left" },
    ui.label "Cash" { text = "0", style = "number", anchor = "bottom-left", size = { 160, 40 }, align = "left" },
    ui.label "Cost Caption" { text = "COST", style = "caption", anchor = "top-left", position = { 190, 0 },
                              size = { 160, 20 }, align = "left" },
    ui.label "Cost" { text = "0 $", fontSize = 24, anchor = "bottom-left", position = { 190, 0 },
                      size = { 200, 40 }, align = "left" },
    ui.primary_button "Buy Ammo" { text = "BUY", symbol = "shopping_cart", anchor = "right", size = { 240, 64 },
                                   onClick = handler "PurchaseAmmo" },
  },
})

return page {
  AmmoStore {
    SRmissileQuantitySlider = "Missile Amount", LRmissileQuantitySlider = "Salvo Amount",
    flareSlider = "Flare Amount", cashAvailable = "Checkout/Cash", cashText = "Checkout/Cost",
    SR_msl_number = "Missile Number", LR_msl_number = "Salvo Number", Flare_number = "Flare Number",
    FMS = "/Fighter", SRM_images = "Missile Pictures", LRM_images = "Salvo Pictures",
  },
}
