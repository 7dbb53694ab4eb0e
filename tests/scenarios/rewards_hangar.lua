-- The hangar's rewards by taps alone: each daily reward, the last one included, is claimed once as the days
-- go by; quests advance and are claimed once, and only show their rewards; the lucky wheel spins; the
-- fortune wheel takes one ticket and pays the prize under its pointer. Double taps, restarts, a clock set
-- back and a spoilt sign-up moment never pay twice nor crash.
local HANGAR = "Hangar_Aircraft_Carrier"
local WINDOWS = "Reward Windows/"
local watch_ad = require("lib.hangar").watch_ad

-- The settings open by themselves on a first start, under any reward window.
local function close_settings()
  if exists "Settings Screen" then pcall(tap, "Settings Dialog/Window/Header/Close") end
  wait(0.5)
end

local function reach_hangar()
  wait_until(function()
    if exists "Consent Form" then tap "Allow ads" end
    if exists "Ad Page" then tap "Close Ad" end
    return scene() == HANGAR
  end, 20)
  wait(1)
end

local function enter_hangar()
  reach_hangar()
  close_settings()
end

local function number(key) return pref(key) or 0 end
-- A second tap straight after the first, wherever it lands now.
local function double_tap(control)
  tap(control)
  pcall(tap, control)
end
local function claimed(day) return pref("reward_claimed_" .. day) == 1 end
local function open_daily()
  if not exists "Daily Rewards" then tap "Daily Button" end
  wait(0.5)
end
local function close_daily()
  if exists "Daily Rewards" then tap(WINDOWS .. "Daily Rewards/Window/Close") end
  wait(0.3)
end

-- A pilot back from a first mission, whom the guide to a first jet leaves alone.
-- The daily rewards open as the hangar starts, over the first start's settings.
set_pref("FirstAppOpen", 0)
reach_hangar()
assert(exists "Settings Screen" and exists "Daily Rewards", "the daily rewards did not open with the hangar")
close_daily()
close_settings()

-- Day 1, with a double tap on its card: paid once, and the window closes once nothing more is ready.
open_daily()
local cash = number "cash"
double_tap "Day 1"
wait(3.6)
assert(number "cash" - cash == 1000, "day 1 paid " .. (number "cash" - cash))
assert(claimed(1) and not exists "Daily Rewards", "day 1 was not claimed, or its window stayed")
close_settings()

-- Day 2 is not ready before its day: its card and CLAIM do nothing.
open_daily()
tap "Day 2"
assert(not get(WINDOWS .. "Daily Rewards/Window/Body/Claim", "Button.interactable"), "CLAIM on a future day")
wait(0.2)
assert(not claimed(2), "day 2 was claimed a day early")
close_daily()

-- A day later, CLAIM takes day 2; closed while its result shows, the window opens again on its cards.
move_calendar(24)
open_daily()
double_tap "Claim"
wait(0.5)
close_daily()
open_daily()
assert(claimed(2) and not exists(WINDOWS .. "Daily Rewards/Window/Body/Result"), "the result stayed up")
close_daily()

-- Day 3, and a restart while its result shows: the ticket comes once.
move_calendar(24)
local tickets = number "SpinWheelTickets"
open_daily()
tap "Day 3"
wait(0.5)
restart()
enter_hangar()
assert(number "SpinWheelTickets" - tickets == 1, "day 3 paid its ticket " .. (number "SpinWheelTickets" - tickets))
open_daily()
tap "Day 3"
wait(0.3)
assert(number "SpinWheelTickets" - tickets == 1, "a claimed day paid again")
close_daily()

-- A clock set back before the sign-up readies nothing, and takes nothing back.
move_calendar(-24 * 10)
open_daily()
tap "Day 4"
wait(0.3)
assert(not claimed(4) and claimed(3), "a clock set back changed the claims")
close_daily()
move_calendar(24 * 10)

-- A sign-up moment that cannot be read counts as now: nothing new is ready, and nothing breaks.
set_pref("sign_up_time", "the day I joined")
open_daily()
tap "Day 4"
wait(0.3)
assert(not claimed(4) and pref "sign_up_time" == "the day I joined", "a spoilt sign-up moment paid or was lost")
close_daily()

-- Signed up a week ago: days 4 to 6 now, and the window opens by itself at the start of the seventh day,
-- the last.
-- The calendar began at noon on 5 January, and has been moved on two days.
local function days_ago(days) return ("01/%02d/2026 11:00:00"):format(7 - days) end
set_pref("sign_up_time", days_ago(6))
open_daily()
for day = 4, 6 do
  tap("Day " .. day)
  wait(3.6)
  assert(claimed(day), "day " .. day .. " was not claimed")
  if not exists "Daily Rewards" then open_daily() end
end
close_daily()
move_calendar(24)
restart()
enter_hangar()
-- Seven days on, the seventh is ready but no longer under the seven rewards' count: it waits for its button.
assert(not exists "Daily Rewards", "the window opened by itself once the days reached the rewards")
open_daily()
cash = number "cash"
tap "Day 7"
wait(3.6)
assert(claimed(7) and number "cash" - cash == 10000, "the last day did not pay its cash")
restart()
enter_hangar()
assert(not exists "Daily Rewards", "the window opened with every day claimed")

-- Quests: seven daily claims finished three of them; a pass counts towards the missions.
assert(number "quest_value_0" == 1 and number "quest_value_2" == 3 and number "quest_value_4" == 7,
       "daily claims did not count towards their quests")
launch(0, 2)
call("MissionManager", "MissionManager.MissileSuccess")
wait(4)
call("/Interface", "UIManager.QuitToMainMenu")
enter_hangar()
assert(number "quest_value_1" == 1 and number "quest_value_3" == 1, "a pass did not count towards its quests")
tap "Quests Button"
wait(0.5)
cash = number "cash"
tap "Quest Entry 0/Claim"
wait(0.1)
assert(not exists "Quest Entry 0/Claim" and exists "Quest Entry 0/Claimed", "a claimed quest still offers a claim")
wait(3.5)
-- A quest only shows its reward.
assert(number "cash" == cash and pref "quest_claimed_0" == 1, "quest 0 paid " .. (number "cash" - cash))
assert(exists "Quest Entry 3/Go" and not exists "Quest Entry 3/Claim", "an unfinished quest offers a claim")
tap(WINDOWS .. "Quests/Window/Close")
wait(0.3)

-- The lucky wheel spins once however often SPIN is pressed, and shows the reward under its needle.
tap "Lucky Button"
wait(0.5)
local lucky = WINDOWS .. "Lucky Wheel"
double_tap(lucky .. "/Window/Body/Spin")
assert(get(lucky, "SpinWheelController.IsStarted"), "the lucky wheel did not spin")
wait_until(function() return exists(lucky .. "/Window/Body/Result") end, 10)
local drawn = get(lucky, "SpinWheelController.DrawnIndex")
local shown = (8 - drawn) % 8 + 1
-- The one that the needle points at is the highest of the eight.
local function highest(path)
  local best, top = nil, -math.huge
  for _, name in ipairs(path) do
    local y = position(name).y
    if y > top then best, top = name, y end
  end
  return best
end
local labels = {}
for n = 1, 8 do labels[n] = lucky .. "/Window/Body/Stage/Wheel/Reward " .. n .. "/Icon" end
assert(highest(labels) == labels[shown], "the needle points at another reward than the one shown")
local expected = get(lucky .. "/Window/Body/Stage/Wheel/Reward " .. shown .. "/Count", "Text.text")
assert(get(lucky .. "/Window/Body/Result/Prize/Count", "Text.text") == "x" .. expected,
       "the lucky wheel showed another reward than the one under its needle")
wait(3.5)
tap(lucky .. "/Window/Close")
wait(0.3)

-- The fortune wheel: a double tap spends one ticket; closed in mid-spin, it pays once, when it has stopped.
tap "Fortune Button"
wait(0.5)
tickets = number "SpinWheelTickets"
assert(tickets >= 1, "no ticket to spin with")
local before = { cash = number "cash", FlaresLeft = pref "FlaresLeft" or 300 }
if not pref "FlaresLeft" then set_pref("FlaresLeft", 300) end
double_tap "Spin"
assert(number "SpinWheelTickets" == tickets - 1, "a double tap spent two tickets")
wait(0.2)
assert(not get("Spin Buttons/Spin", "Button.interactable"), "SPIN stayed lit while the wheel turned")
wait(3)
tap "Fortune/Window/Close"
wait(2)
tap "Fortune Button"
wait_until(function() return exists "Prize Panel" end, 12)
local rest = get("Wheel Manager", "FortuneWheelManager._startAngle")
local PRIZES = {
  [-90] = { "cash", 25000 }, [-270] = { "cash", 50000 }, [0] = { "cash", 5000 }, [-135] = { "FlaresLeft", 30 },
}
-- Missiles go to the selected type; then neither cash nor flares change.
local prize = PRIZES[math.floor(rest + 0.5)] or { "cash", 0 }
local sectors = {}
for n = 1, 8 do sectors[n] = ("Fortune/Window/Stage/Wheel/Prize %d/Picture"):format(45 * n) end
local under = math.floor(-rest + 0.5) % 360
assert(highest(sectors) == sectors[(under == 0 and 360 or under) / 45], "the pointer rests on another prize")
for key, was in pairs(before) do
  local paid = number(key) - was
  assert(paid == (key == prize[1] and prize[2] or 0), ("resting at %d paid %d %s"):format(rest, paid, key))
end
tap "Collect"
wait(0.3)
assert(get("Fortune/Window/Close", "Button.interactable"), "the wheel's close button stayed off")

-- Out of tickets, an ad gives one: the panel swaps WATCH AD for SPIN and keeps the player until the prize.
set_pref("SpinWheelTickets", 0)
tap "Fortune/Window/Close"
wait(0.3)
tap "Fortune Button"
wait(0.5)
assert(exists "Fortune/Window/Spin Buttons/Watch Ad" and not exists "Fortune/Window/Spin Buttons/Spin",
       "without a ticket the wheel does not offer the ad")
watch_ad "Fortune/Window/Spin Buttons/Watch Ad"
assert(number "SpinWheelTickets" == 1 and exists "Fortune/Window/Spin Buttons/Spin", "the ad gave no ticket")
assert(not get("Fortune/Window/Close", "Button.interactable"), "the wheel let the player go with a ticket")
tap "Fortune/Window/Spin Buttons/Spin"
wait_until(function() return exists "Prize Panel" end, 12)
assert(number "SpinWheelTickets" == 0, "the ad's ticket was not spent")
tap "Collect"
wait(0.3)
assert(get("Fortune/Window/Close", "Button.interactable"), "the wheel's close button stayed off")
-- Our other games, on the main panel and in the quit dialog, each named in analytics by its place.
local function logged(name)
  for _, event in ipairs(events()) do if event == "v1_" .. name then return true end end
  return false
end
tap "Fortune/Window/Close"
wait(0.3)
tap "Main Panel/Promotion"
tap "Quit"
wait(0.5)
tap "Quit Promotion"
assert(logged "InHouseAd_MainMenu_SkyHarbor" and logged "InHouseAd_QuitPnl_SkyHarbor", "a promotion went unlogged")
tap "Quit Dialog/Notice/Window/Body/No"
require("lib.errors").assert_none()
