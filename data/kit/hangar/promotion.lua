-- Our other games: a card at the foot of the main panel, above the room kept for the small banner.
local promotion = require "kit/promotion"

return {
  wiring = {
    override "Main Panel" {
      promotion "Promotion" { point = "MainMenu", anchor = "bottom", position = { 0, 62 } },
    },
  },
}
