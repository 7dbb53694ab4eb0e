-- Our other games: a card at the foot of the main panel.
local promotion = require "kit/promotion"

return {
  wiring = {
    override "Main Panel" {
      promotion "Promotion" { point = "MainMenu", anchor = "bottom", position = { 0, 24 } },
    },
  },
}
