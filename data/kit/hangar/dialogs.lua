-- The hangar's messages: confirming a purchase, too little cash, a purchase made, a reward, no network,
-- the missile type's price, rating the game and quitting it.
local ui = require "kit/ui"
local notice = require "kit/notice"
local menu = require "kit/hangar/menu"

local function closes(name) return { menu.hide(name), menu.call "playBtnSoundVariant2" } end

local function message(name, fields, buttons)
  return notice(name)(merge({ active = false, window = { 680, 430 } }, fields, buttons))
end

local function ok(name) return ui.primary_button "OK" { text = "OK", anchor = "bottom", size = { 240, 64 },
                                                       onClick = closes(name) } end

local function pair(name, no_text, yes_text, yes)
  return {
    ui.button "No" { text = no_text, anchor = "bottom-left", position = { 40, 0 }, size = { 240, 64 },
                     onClick = closes(name) },
    ui.primary_button "Yes" { text = yes_text, anchor = "bottom-right", position = { -40, 0 }, size = { 240, 64 },
                              onClick = yes },
  }
end

local confirmation = message("Purchase Confirmation", {
  title = "BUY", symbol = "shopping_cart", text = "Buy it for the price shown? The cash is taken at once.",
}, pair("Purchase Confirmation", "NOT NOW", "BUY", { menu.hide "Purchase Confirmation", menu.call "BuyItem" }))

local too_dear = message("Not Enough Cash", {
  title = "NOT ENOUGH CASH", symbol = "money_off", color = ui.color.threat,
  text = "You need more cash for that. Win missions, or get some free: from the store or the fortune wheel.",
}, pair("Not Enough Cash", "OK", "GET CASH", { menu.hide "Not Enough Cash", menu.call "NotEnoughCash" }))

local bought = message("Purchase Success", {
  title = "PURCHASED", symbol = "check_circle", color = ui.color.hud, text = "It is yours.",
}, { ok "Purchase Success" })

local reward = message("Reward Panel", {
  title = "REWARD", symbol = "paid", text = "The cash is in your account.",
}, { ok "Reward Panel" })

local offline = message("No Internet", {
  title = "NO CONNECTION", symbol = "wifi_off", color = ui.color.threat,
  text = "Ads need a network. Connect, and try again.",
}, { ok "No Internet" })

local quit = message("Quit Dialog", {
  title = "QUIT", symbol = "power_settings_new", text = "Leave the carrier and close the game?",
  window = { 680, 520 },
}, {
  pair("Quit Dialog", "STAY", "QUIT", menu.call "OnClickQuit_Yes"),
  require("kit/promotion")("Quit Promotion") { point = "QuitPnl", anchor = "top", position = { 0, -200 } },
})

-- Its window is child 0, with the message at its child 0 and the confirm button at its child 2.
local missile_price = ui.group "Missile Confirmation" {
  active = false,
  Image { color = "#020610B8", blocksTouches = true },
  ui.group "Window" {
    size = { 600, 300 },
    Image { shape = ui.shape.panel, blocksTouches = true },
    ui.label "Message" { style = "body", fontSize = 24, anchor = "stretch-top", position = { 0, -86 }, height = 70,
                         margin = { 30, 0 } },
    ui.button "Cancel" { text = "CANCEL", anchor = "bottom-left", position = { 30, 28 }, size = { 220, 64 },
                         onClick = closes "Missile Confirmation" },
    ui.primary_button "Confirm" { text = "BUY", anchor = "bottom-right", position = { -30, 28 }, size = { 220, 64 } },
    ui.header "Header" { text = "NEW MISSILE" },
  },
}

local STARS = 5
local stars, star_paths = { spacing = 14 }, {}
for i = 1, STARS do
  stars[i] = ui.icon_button("Star " .. i) { symbol = "star", size = 72, style = "glass",
                                            onClick = call("Rate Dialog", "RateUs.SetStars", i) }
  star_paths[i] = "Star " .. i .. "/Icon"
end

local rate = ui.dialog "Rate Dialog" {
  active = false, title = "RATE ZELMAR", window = { 680, 430 }, onClose = call("Rate Dialog", "RateUs.Later"),
  ui.label "Question" { text = "How do you like flying with us?", style = "body", anchor = "stretch-top",
                        height = 36 },
  ui.row "Stars"(merge(stars, { anchor = "top", position = { 0, -54 }, size = { 5 * 72 + 4 * 14, 72 } })),
  ui.label "Pick Stars" { active = false, text = "Tap the stars first.", style = "body", color = ui.color.threat,
                          anchor = "stretch-top", position = { 0, -140 }, height = 30 },
  ui.label "Thanks" { active = false, text = "Thank you!", style = "title", color = ui.color.accent,
                      anchor = "stretch-top", position = { 0, -140 }, height = 36 },
  ui.button "Later" { text = "LATER", anchor = "bottom-left", position = { 20, 0 }, size = { 220, 64 },
                      onClick = call("Rate Dialog", "RateUs.Later") },
  ui.primary_button "Rate" { text = "RATE", anchor = "bottom-right", position = { -20, 0 }, size = { 220, 64 },
                             onClick = call("Rate Dialog", "RateUs.Rate") },
} { RateUs { error = "Pick Stars", thanks = "Thanks", stars = star_paths } }

return {
  messages = { confirmation, too_dear, bought, reward, offline, quit, missile_price, rate },
  menu = {
    purchase_confirmation = "Purchase Confirmation", notEnoughCash = "Not Enough Cash",
    purchase_Success = "Purchase Success", rewardPanel = "Reward Panel", noInternetAvailable = "No Internet",
    quit_dialog = "Quit Dialog", msl_purchase_confirmation_pnl = "Missile Confirmation",
  },
}
