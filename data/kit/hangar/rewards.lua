-- The reward windows of the hangar: daily rewards, quests and the lucky wheel, switched by `Main`, and the
-- fortune wheel; their buttons go in the main panel's column of reward buttons.
local ui = require "kit/ui"
local menu = require "kit/hangar/menu"
local daily = require "kit/hangar/rewards/daily"
local quests = require "kit/hangar/rewards/quests"
local lucky = require "kit/hangar/rewards/lucky"
local fortune = require "kit/hangar/fortune"

local function main(operation) return call("Reward Windows", "Main." .. operation) end

local group = ui.group "Reward Windows" {
  Main { MainMenu = "Rewards Menu", DailyRewardsWindow = "Daily Rewards", QuestWindow = "Quests",
         SpinWheelWindow = "Lucky Wheel" },
  SoundController { sounds = { "ui/collection", "ui/spin_tuk", "ui/spin_win" } },
  require("kit/rewards").quest_manager(),
  -- Where the windows return: the hangar itself, which they cover.
  object "Rewards Menu" {},
  daily.window,
  quests.window(daily.frame),
  lucky.window(daily.frame),
  fortune.panel,
}

-- An icon over a one-word caption, to fit the column.
local function reward_button(name, symbol, caption, onClick, color)
  return ui.icon_button(name) {
    symbol = symbol, size = { 76, 72 }, color = color, onClick = { menu.call "playBtnSound", onClick },
    override "Icon" { UiRect { anchorMin = { 0.2, 0.34 }, anchorMax = { 0.8, 0.94 } } },
    ui.label "Caption" { anchor = "stretch-bottom", height = 18, position = { 0, 5 }, text = caption,
                         style = "caption", fontSize = 10, color = ui.color.text },
  }
end

local buttons = override "Reward Buttons" {
  reward_button("Daily Button", "calendar_month", "DAILY", main "OnClickDailyRewardsButton", ui.color.accent),
  reward_button("Quests Button", "task_alt", "QUESTS", main "OnClickQuestButton", ui.color.hud),
  reward_button("Fortune Button", "casino", "FORTUNE", menu.show "Fortune", ui.color.accent),
  reward_button("Lucky Button", "autorenew", "LUCKY", main "OnClickSpinwheelButton", "#8FD8FF"),
}

return {
  messages = { group },
  menu = fortune.menu,
  wiring = { override "Main Panel" { buttons } },
}
