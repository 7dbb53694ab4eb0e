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

local function reward_button(name, symbol, onClick, color)
  return ui.icon_button(name) { symbol = symbol, size = { 76, 70 }, color = color,
                                onClick = { menu.call "playBtnSound", onClick } }
end

local buttons = override "Reward Buttons" {
  reward_button("Daily Button", "calendar_month", main "OnClickDailyRewardsButton", ui.color.accent),
  reward_button("Quests Button", "task_alt", main "OnClickQuestButton", ui.color.hud),
  reward_button("Fortune Button", "casino", menu.show "Fortune", ui.color.accent),
  reward_button("Lucky Button", "autorenew", main "OnClickSpinwheelButton", "#8FD8FF"),
}

return {
  messages = { group },
  menu = fortune.menu,
  wiring = { override "Main Panel" { buttons } },
}
