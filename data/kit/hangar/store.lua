-- The store, opened from the cash: free cash for watching an ad.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local armoury = require "kit/hangar/armoury"

local AD_CASH = 2500

local store = ui.dialog "Store" {
  active = false, title = "STORE", window = { 640, 380 },
  onClose = { menu.call "OnClickStore_Close", menu.call "playBtnSoundVariant2" },
  ui.icon "Coins" { symbol = "paid", size = 96, color = ui.color.accent, anchor = "top", position = { 0, 0 } },
  ui.label "Offer" { text = ("Watch a short ad and get <color=#FBE25D>%s</color> cash."):format(
                       armoury.thousands(AD_CASH)),
                     style = "body", anchor = "stretch-top", position = { 0, -104 }, height = 60 },
  ui.label "Balance Caption" { text = "YOUR CASH", style = "caption", anchor = "top-left", size = { 160, 20 },
                               align = "left" },
  ui.label "Balance" { style = "number", anchor = "top-left", size = { 160, 32 }, position = { 0, -22 },
                       align = "left" },
  ui.primary_button "Watch Ad" {
    text = "WATCH AD", symbol = "smart_display", anchor = "bottom", size = { 320, 68 },
    onClick = { menu.call "playCashBtnSound", menu.call "RewardedVideoAward" },
  },
}

return {
  messages = { store },
  menu = { store_Panel = "Store", cash_Label2 = "Store/Window/Body/Balance", _storeRewardAdCashAmount = AD_CASH },
}
