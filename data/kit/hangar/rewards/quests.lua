-- The quests: goals that missions and daily rewards count towards, each claimed once, showing its reward.
local ui = require "kit/ui"
local prize = require "kit/hangar/rewards/prize"
local rewards = require "kit/rewards"

local quests = {}

local ROW = { 880, 92 }

local entry = ui.image "Quest Entry" {
  active = false, size = ROW, shape = ui.cut(12, { paint = "#24426CD0", paintTo = "#152A4AD0", outline = 1,
                                                   outlineColor = ui.faded(ui.color.edge, 0.35) }),
  ui.image "Reward" { anchor = "left", position = { 14, 0 }, size = 64, preserveAspect = true },
  ui.label "Reward Count" { anchor = "left", position = { 84, -22 }, size = { 70, 26 }, style = "number",
                            fontSize = 20, align = "left" },
  ui.label "Description" { anchor = "left", position = { 170, 16 }, size = { 420, 32 }, align = "left",
                           fontSize = 21 },
  ui.bar "Progress" { anchor = "left", position = { 170, -18 }, size = { 300, 14 }, value = 0,
                      color = ui.color.hud, ProgressBar { slider = "." } },
  ui.label "Figure" { anchor = "left", position = { 486, -18 }, size = { 100, 26 }, style = "caption",
                      fontSize = 16, align = "left", color = ui.color.text },
  ui.button "Go" { text = "GO", symbol = "flight_takeoff", anchor = "right", position = { -16, 0 },
                   size = { 190, 60 },
                   onClick = { call("..", "QuestItem.OnClickGoButton"), call("Reward Windows/Quests/Window/Close", "Button.Click") } },
  ui.primary_button "Claim" { text = "CLAIM", symbol = "redeem", anchor = "right", position = { -16, 0 },
                              size = { 190, 60 }, fontSize = 22, onClick = call("..", "QuestItem.OnClickClaimButton") },
  ui.group "Claimed" {
    anchor = "right", position = { -16, 0 }, size = { 190, 60 },
    ui.icon "Mark" { symbol = "task_alt", color = ui.color.hud, anchor = "left", position = { 14, 0 }, size = 34 },
    ui.label "Label" { text = "CLAIMED", style = "heading", color = ui.color.hud, margin = { 52, 0, 0, 0 },
                       align = "left" },
  },
  QuestItem {
    BG = ".", ClaimedLabel = "Claimed", DescriptionText = "Description", ProgressText = "Figure",
    ProgressBar = "Progress", RewardIcon = "Reward", RewardCountText = "Reward Count", GoButton = "Go",
    ClaimButton = "Claim", ClaimedColor = "#7F8CA0C0",
  },
}

local claiming = prize "Claiming" {
  caption = "QUEST COMPLETE", caption_color = ui.color.hud,
  -- Quests keep the record; what they show is not paid.
  ui.label "Note" { anchor = "bottom", position = { 0, 28 }, size = { 760, 30 }, style = "caption", fontSize = 16,
                    color = ui.color.text, text = "A REWARD FOR THE RECORD: WIN REAL PRIZES ON THE FORTUNE WHEEL" },
}

function quests.window(frame)
  return frame {
    name = "Quests", title = "QUESTS", size = { 980, 620 },
    close = call("Reward Windows/Quests", "QuestWindow.Close"),
    body = {
      ui.scroll_list "List" { spacing = 10, stretch = false, align = "top", DataList {} },
      entry,
      claiming,
    },
  } {
    QuestWindow { QuestItemTemplate = "Quest Entry", DataList = "List/Viewport/Content",
                  RewardClaimingPanel = "Claiming", RewardClaimingIcon = "Claiming/Prize/Icon",
                  RewardClaimingCount = "Claiming/Prize/Count" },
  }
end

return quests
