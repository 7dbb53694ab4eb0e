-- What a pass stores and a failure does not, and where the result screens' buttons lead.
local CAMPAIGN, HANGAR = 0, "Hangar_Aircraft_Carrier"

local function logged(name)
  local count = 0
  for _, event in ipairs(events()) do count = count + (event == "v1_" .. name and 1 or 0) end
  return count
end

local function level() return get("Game", "GameManager.selectedMission") + 1 end

local function reward(number, field) return get(("Campaign %02d"):format(number), "Levels." .. field) end

local function pass()
  call("MissionManager", "MissionManager.MissileSuccess")
  wait(2.8)
  assert(not exists "Pass Panel", "the result came early")
  wait_until(function() return exists "Pass Panel" end, 0.4)
  wait(1.6)
end

local go_on = require("lib.mission").go_on

-- The chests that follow some levels would cover these results: rewards_chest.lua deals them.
for _, chest in ipairs { "Chest Bronze", "Chest Silver", "Chest Gold" } do set_pref(chest, 1) end

local remote = assert(io.open(profile_file "remote-config.json", "w"))
remote:write '{ "level2x": "seven,2" }'
remote:close()
restart()

-- A pass counts once, however often it is reported, and a crash straight after it takes nothing back.
launch(CAMPAIGN, 1)
assert(logged "Campaign_Lvl_Started_1" == 1)
local cash, xp = pref "cash" or 0, pref "XP" or 0
for _ = 1, 3 do call("MissionManager", "MissionManager.MissileSuccess") end
call("MissionManager", "MissionManager.MissionFailure")
pass()
assert(pref "cash" == cash + reward(1, "completionReward") and pref "XP" == xp + reward(1, "levelXp"))
assert(pref "TotalEarnedCash" == reward(1, "completionReward"))
assert(pref "Level1Played" == 1 and pref "Level2Unlocked" == 1 and pref "Level3Unlocked" == nil)
assert(pref "SelectedMission" == 1 and logged "Campaign_Lvl_Passed_1" == 1)
assert(not exists "Fail Panel")
wait(4)
assert(get("New Bar", "Slider.value") == pref "XP" and not exists "Double Cash")

go_on "Restart"
assert(level() == 1)
pass()
go_on "Next"
assert(level() == 2)

-- Crossing into the second rank changes the badge. This level's cash can be doubled.
set_pref("XP", 400)
pass()
assert(exists "Rank 1" and exists "Next Rank 2")
wait(7)
assert(exists "Rank 2" and exists "Next Rank 3" and not exists "Rank 1")
assert(get("Game", "GameManager.currentRank") == 2 and get("Game", "GameManager.nextRank") == 3)
assert(get("New Bar", "Slider.minValue") == 500 and get("New Bar", "Slider.value") == pref "XP")
assert(exists "Double Cash")
-- A part of the remote list that is no number stands for no level.
local doubled = get("Game", "GameManager.levelList")
assert(#doubled == 2 and doubled[1] == 0 and doubled[2] == 2)
local prize, earned = reward(2, "completionReward"), pref "TotalEarnedCash"
cash = pref "cash"
call("Game", "GameManager.Update_Cash", prize)
wait(3.1)
assert(get("Pass Panel/Sheet/Cash/Value", "Text.text") == "+" .. 2 * prize)
assert(pref "cash" == cash + prize and pref "TotalEarnedCash" == earned)

-- Being shot down stores nothing, and the same level comes again.
go_on "Next"
cash, xp = pref "cash", pref "XP"
call("Fighter", "FighterLifeSystem.DestroyJet")
wait_until(function() return exists "Fail Panel" end, 3.2)
wait(1.6)
assert(logged "Campaign_Lvl_Failed_3" == 1)
assert(pref "cash" == cash and pref "XP" == xp and not pref "Level3Played")
go_on "Retry"
assert(level() == 3)

-- The last level stores a number beyond the list: Restart replays it, and Next goes home.
local last = call("Game", "GameManager.GetTotalLevels")
launch(CAMPAIGN, last)
pass()
assert(pref "SelectedMission" == last and pref(("Level%dUnlocked"):format(last + 1)) == 1)
go_on "Restart"
assert(level() == last)
pass()
tap "Next"
wait_until(function() return scene() == HANGAR end, 12)

-- Stored choices that fit no list are clamped, and stay as they are.
set_pref("SRmissileSelected", 9)
set_pref("LRmissileSelected", -2)
launch(CAMPAIGN, last + 1)
assert(level() == last and get("Game", "GameManager.SRM") == 3 and get("Game", "GameManager.LRM") == 0)
assert(pref "SelectedMission" == last and pref "SRmissileSelected" == 9)
pass()
tap "Home"
wait_until(function() return scene() == HANGAR end, 12)

require("lib.errors").assert_none()
