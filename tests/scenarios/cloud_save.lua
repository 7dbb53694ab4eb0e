-- zelmar-drive --player-only
-- The cloud save by taps alone: a guest may decline the sign-in that would replace their progress; a
-- signed-in pilot's progress comes back after signing out and in; later starts keep newer progress; a
-- failed read writes nothing over the saved game; a damaged saved game is read up to the damage.
local HANGAR = "Hangar_Aircraft_Carrier"
local first_start = require "lib.first_start"
local SINGLE = "Raytheon AIM-9X"

local shows = require("lib.screen").shows_part

local through_the_guide, reach_hangar = first_start.through_the_guide, first_start.reach_hangar

local function account()
  tap "Settings"
  wait(0.5)
  tap "ACCOUNT"
  wait(0.5)
end

local function prompt()
  wait_until(function() return exists "Sign-in Prompt" end, 3)
  assert(shows "replaces the progress on this device" and shows "NOT NOW",
         "the prompt does not say what signing in costs")
end

-- The prompt offers the name that signed in last, and "Pilot" before anyone has.
local function accept()
  assert(get("Pilot Name", "InputField.text") == "Pilot")
  tap "Accept Sign-in"
  wait(2)
end

local function sign_in_from_settings()
  account()
  tap "Signed Out/Sign In"
  prompt()
  accept()
end

local function sign_out()
  account()
  tap "SIGN OUT"
  wait(1)
  assert(exists "Login Panel" and pref "cash" == nil)
end

local function sign_in_from_login()
  tap "Login Panel/Credentials/Sign In"
  prompt()
  accept()
  assert(not exists "Login Panel")
end

local function claim_first_reward()
  tap "Pilot Card"
  wait(1)
  tap "Reward 1"
  wait(0.5)
  tap "COLLECT"
  tap "Rank Screen/Back"
  wait(0.5)
end

local function fly_first_level()
  tap "Missions"
  wait(1)
  tap "Campaign"
  wait(1)
  first_start.pass_level "Campaign Levels/Level List/Viewport/Content/Level 01"
end

local function saved_game()
  local file <close> = io.open(profile_file "games-service/saved-games.json")
  return file and file:read "a" or ""
end

wait_until(function() return scene() == HANGAR and exists "Consent Form" end, 12)
tap "Allow ads"
wait(0.5)
tap "APPLY"
wait(1)
through_the_guide()

-- A guest who declines keeps what they have.
claim_first_reward()
account()
tap "Signed Out/Sign In"
prompt()
tap "NOT NOW"
wait(1)
assert(pref "Reward1Given" == 1, "declining the sign-in took the guest's progress")

-- Signing in starts afresh; what the pilot then earns is saved under their name.
tap "Settings Dialog/Window/Header/Close"
wait(0.5)
sign_in_from_settings()
assert(pref "Reward1Given" == nil and pref "game_Init" == 1)
fly_first_level()
claim_first_reward()
local cash, xp, missiles = pref "cash", pref "XP", pref(SINGLE .. "_mslLeft")
-- 300 to start with, 10 from the first chest and 50 from the first rank reward.
assert(cash > 0 and xp > 0 and missiles == 360)

sign_out()
sign_in_from_login()
assert(pref "cash" == cash and pref "XP" == xp and pref(SINGLE .. "_mslLeft") == missiles)
assert(pref "Level1Played" == 1 and pref "Level2Unlocked" == 1 and pref "Reward1Given" == 1)
assert(shows(tostring(cash)) and shows(("%d/500 | LVL: 01"):format(xp)))

-- Newer progress that did not reach the cloud is not rolled back at the next start.
trouble("games/write", "fail")
tap "Wallet/Cash"
wait(0.5)
tap "Store/Window/Body/Watch Ad"
require("lib.hangar").watch_ad()
wait(0.5)
local richer = pref "cash"
assert(richer > cash)
trouble("games/write", "none")
restart()
reach_hangar()
assert(pref "cash" == richer, "a later start rolled the cash back")

-- A read that fails after the sign-in leaves the saved game as it was, whatever is earned meanwhile. (It
-- still holds the cash from before the ad: that save failed.)
local before = saved_game()
sign_out()
trouble("games/read", "fail")
sign_in_from_login()
claim_first_reward()
assert(saved_game() == before, "a save went over a saved game that was never read")
trouble("games/read", "none")
sign_out()
sign_in_from_login()
assert(pref "cash" == cash and pref "Reward1Given" == 1, "the saved game was not restored as it was")

-- A saved game damaged at its eighth field is read up to there, and the hangar goes on.
local damaged = saved_game():gsub('"data":%s*"([^"]*)"', function(data)
  local fields = {}
  for field in (data .. "|"):gmatch "([^|]*)|" do fields[#fields + 1] = field end
  fields[2], fields[8] = "777", "x"
  return '"data":"' .. table.concat(fields, "|") .. '"'
end)
sign_out()
local file <close> = assert(io.open(profile_file "games-service/saved-games.json", "w"))
file:write(damaged)
file:close()
-- The service still knows the pilot, so the next start signs in by itself and reads the saved game.
restart()
reach_hangar()
assert(get("SO_GPGSManager", "SO_GPGSManager.connectedToGooglePlay"))
assert(pref "cash" == 777 and pref "XP" == xp and pref "Reward1Given" == nil)
local logged = require("lib.errors").unexpected()
assert(#logged == 1 and logged[1]:find "Field 7", logged[1])
