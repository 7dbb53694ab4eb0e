-- A pilot shot down over a level with a checkpoint flies on from it and can still win; losing the transport
-- that a level escorts fails it, and pays nothing.
local CAMPAIGN, STORM, TANKER = 0, 7, 4

local function life() return get("Fighter", "FighterLifeSystem.m_LifeCurrent") end
local function near(a, b, reach) return math.abs(a.x - b.x) < reach and math.abs(a.z - b.z) < reach end

-- A fresh profile's first start picks the first jet for it.
launch(CAMPAIGN, STORM)
set_pref("FighterSelectedType", 4)
launch(CAMPAIGN, STORM)
assert(fly(20) == "flying")
call("Fighter", "FighterLifeSystem.DestroyJet")
wait_until(function() return exists "Checkpoint Panel" end, 3)
wait_until(function() return not exists "Checkpoint Panel" end, 5)
assert(near(position "Fighter", position "Checkpoint", 150), "the jet is not back at the checkpoint")
assert(life() == get("Fighter", "FighterLifeSystem.lifeMax"))
assert(not exists "Fail Panel")
-- A second loss finds the checkpoint as ready as the first.
wait(3)
call("Fighter", "FighterLifeSystem.DestroyJet")
wait_until(function() return exists "Checkpoint Panel" end, 3)
wait_until(function() return not exists "Checkpoint Panel" end, 5)
assert(fly(400) == "passed", "the level cannot be won after the checkpoint")
assert(pref "Level7Played" == 1)

local cash = pref "cash"
launch(CAMPAIGN, TANKER)
assert(fly(15) == "flying")
call("Ally C17", "AIFighterLifeSystem.DestroyJet")
wait_until(function() return exists "Fail Panel" end, 8)
assert(pref "cash" == cash and pref "Level4Played" == nil)
require("lib.errors").assert_none()
