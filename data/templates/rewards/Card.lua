-- A reward card as the loot chest deals it: the face is its slot's, the rest the item's.
local ui = require "kit/ui"

return ui.image "Reward Card" {
  size = { 150, 200 },
  RewardCardHandler { _imgBG = ".", _txtName = "Name", _imgMainIcon = "Picture", _txtRewardAmount = "Amount",
                      _imgTypeIcon = "Type" },
  ui.label "Name" { anchor = "stretch-top", height = 26, position = { 0, -12 }, margin = { 12, 0 },
                    style = "caption", fontSize = 13, color = ui.color.text },
  ui.image "Picture" { anchor = "center", position = { 0, 10 }, size = 112, preserveAspect = true },
  ui.image "Type" { anchor = "top-right", position = { -10, -36 }, size = 28, preserveAspect = true },
  ui.label "Amount" { anchor = "stretch-bottom", height = 40, position = { 0, 16 }, margin = { 10, 0 },
                      style = "number", fontSize = 30, text = "0" },
}
