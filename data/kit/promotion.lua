-- A card that shows one of our other games and opens its store page. point: "MainMenu", "QuitPnl",
-- "LvlPass" or "LvlFail", the place that the remote settings choose its game for.
local ui = require "kit/ui"

return ui.define({ width = 330, height = 92 }, function(o)
  return {
    Image { shape = ui.cut(12, { paint = "#1B3A66E8", paintTo = "#0C1E3CE8", outline = 1.5,
                                 outlineColor = ui.faded(ui.color.accent, 0.6) }), blocksTouches = true },
    BtnInHouseAd { _adPoint = o.point,
                   _inhouseAdsData = { Title = "Title", Description = "Description", Icon = "Icon" } },
    ui.image "Icon" { anchor = "left", position = { 10, 0 }, size = 72, shape = { corners = 14 } },
    ui.badge "Tag" { text = "MORE GAMES", anchor = "top-left", position = { 94, -10 }, width = 104, height = 20 },
    ui.label "Title" { anchor = "stretch-top", height = 28, position = { 0, -32 }, margin = { 94, 0, 12, 0 },
                       align = "left", fontSize = 20 },
    ui.label "Description" { anchor = "stretch-bottom", height = 26, position = { 0, 8 }, margin = { 94, 0, 12, 0 },
                             align = "left", style = "caption", fontSize = 13, color = ui.color.text },
  }
end)
