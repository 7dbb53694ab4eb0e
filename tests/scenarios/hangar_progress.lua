-- zelmar-drive --player-only
-- By taps alone from a fresh profile: a campaign pass shows up in the hangar, a rank reward is claimed
-- once, a mode is opened by an ad, and all of it outlasts a restart.
local HANGAR = "Hangar_Aircraft_Carrier"
local first_start = require "lib.first_start"

local shows = require("lib.screen").shows

local function card(n, mark)
  return ("Campaign Levels/Level List/Viewport/Content/Level %02d%s"):format(n, mark and "/" .. mark or "")
end

local through_the_guide, reach_hangar = first_start.through_the_guide, first_start.reach_hangar
local watch_ad = require("lib.hangar").watch_ad

wait_until(function() return scene() == HANGAR and exists "Consent Form" end, 12)
tap "Allow ads"
wait(0.5)
tap "APPLY"
wait(1)
through_the_guide()
assert(shows(tostring(pref "cash" or 0)) and shows(("%d/500 | LVL: 01"):format(pref "XP" or 0)))

-- A locked level goes nowhere; the first one flies.
tap "Missions"
wait(1)
tap "Campaign"
wait(1)
assert(exists(card(2, "Locked")) and exists(card(1, "Highlight")))
tap(card(2))
wait(1)
assert(scene() == HANGAR and exists "Campaign Levels", "a locked level was launched")
first_start.pass_level(card(1))

-- The hangar shows the pay, the experience and the next level.
local cash, xp = pref "cash", pref "XP"
assert(cash > 0 and xp > 0)
assert(shows(tostring(cash)) and shows(("%d/500 | LVL: 01"):format(xp)))
tap "Missions"
wait(1)
tap "Campaign"
wait(1)
assert(exists(card(1, "Played")) and exists(card(2, "Highlight")))
assert(exists(card(2, "Open")) and not exists(card(2, "Locked")))
tap "Campaign Levels/Back"
wait(0.5)
tap "Mode Selection/Back"
wait(0.5)

-- The first rank reward: fifty single missiles, however often it is tapped.
tap "Pilot Card"
wait(1)
assert(exists "Rank Screen" and exists "Reward 1/Marks/Claimable" and exists "Reward 2/Marks/Locked Cover")
local SINGLE = "Raytheon AIM-9X"
local missiles = get(SINGLE, "Missiles_Data.leftMissiles")
tap "Reward 1"
wait(0.5)
assert(exists "Reward Claimed" and shows "+50")
tap "COLLECT"
tap "Reward 1"
wait(0.5)
assert(not exists "Reward Claimed" and exists "Reward 1/Marks/Claimed")
assert(pref "Reward1Given" == 1 and pref(SINGLE .. "_mslLeft") == missiles + 50)
tap "Rank Screen/Back"
wait(0.5)

-- Too little experience for the sea offensive, but an ad opens it.
tap "Missions"
wait(1)
tap "Sea Offensive"
wait(0.5)
assert(exists "XP Required" and shows "PLAYER XP 1250 REQUIRED")
tap "Unlock By Ad"
watch_ad()
assert(exists "Sea Offensive Levels" and not exists "XP Required")
assert(pref "SeaModeUnlocked" == 1 and pref "SelectedMode" == 1)
-- Closing the lock message closes nothing else: the hangar's own windows still open.
tap "Wallet/Cash"
wait(0.5)
assert(exists "Store", "the ad took the hangar's windows with it")
tap "Store/Window/Header/Close"
wait(0.5)

restart()
reach_hangar()
assert(pref "cash" == cash and pref "XP" == xp and pref "Reward1Given" == 1 and pref "SeaModeUnlocked" == 1)
assert(shows(tostring(cash)) and shows(("%d/500 | LVL: 01"):format(xp)))
tap "Missions"
wait(1)
assert(get("Sea Offensive/Lock", "CanvasGroup.alpha") == 0 and get("Survival/Lock", "CanvasGroup.alpha") == 1)
tap "Sea Offensive"
wait(0.5)
assert(exists "Sea Offensive Levels")
tap "Sea Offensive Levels/Level List/Viewport/Content/Level 01"
wait_until(function() return scene() == "Gameplay_SeaOffensive" end, 20)
assert(pref "SelectedMode" == 1 and pref "SelectedMission" == 0 and pref "Hangar" == 3)

-- Survival and the duel, opened by ads too, take off into their own scenes. Full-page ads keep a few
-- seconds apart, and the start may just have shown one.
restart()
reach_hangar()
wait(5)
tap "Missions"
wait(1)
tap "Survival"
wait(0.5)
tap "Unlock By Ad"
watch_ad()
assert(shows "0/50" and shows(xp .. " points"))
tap "TAKE OFF"
wait_until(function() return scene() == "Gameplay_Survival" end, 20)
assert(pref "SelectedMode" == 2 and pref "SelectedMission" == 0)

restart()
reach_hangar()
wait(5)
tap "Missions"
wait(1)
tap "One Vs One"
wait(0.5)
tap "Unlock By Ad"
watch_ad()
assert(exists "One Vs One Panel")
tap "FIGHT"
wait_until(function() return scene() == "Gameplay_OneVsOne" end, 20)
assert(pref "SelectedMode" == 3 and pref "OneVsOneModeUnlocked" == 1)
require("lib.errors").assert_none()
