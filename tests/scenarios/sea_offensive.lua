-- The sea offensive: its fourth level takes off from the carrier, a pass opens the next level, and the last
-- level can be replayed, by Restart as by Next.
local SEA = 1

local function level() return get("Game", "GameManager.selectedMission") + 1 end
local function near(a, b) return math.abs(a.x - b[1]) < 1 and math.abs(a.y - b[2]) < 1 and math.abs(a.z - b[3]) < 1 end

local function pass()
  call("MissionManager", "MissionManager.MissileSuccess")
  wait_until(function() return exists "Pass Panel" end, 3.4)
  wait(1.6)
end

local go_on = require("lib.mission").go_on

-- Only the fourth level starts from the take-off point; the others start where their files say.
launch(SEA, 4, "briefing")
assert(near(position "Fighter", { 0, 150, -3250 }), "the fourth level does not take off from the carrier")
launch(SEA, 5, "briefing")
assert(near(position "Fighter", { 2800, 1300, -3800 }))

-- The tactical map lays the level's land under its icons, and none on the open sea.
local LAND = "/Map Table/Canvas/Land"
assert(get(LAND, "active") == false, "the open sea's map shows land")
launch(SEA, 6, "briefing")
assert(get(LAND, "active") and get(LAND, "Image.picture") == "maps/Africa/chart", "the coast's map has no land")

-- Losing what the player protects fails the level: the carrier that he takes off from, or a ship of a convoy.
for _, case in ipairs { { 4, "Carrier" }, { 2, "Cargo Ship" } } do
  launch(SEA, case[1])
  wait_until(function() return exists(case[2]) end, 5)
  call(case[2], "AIFighterLifeSystem.DestroyJet")
  wait_until(function() return exists "Fail Panel" end, 5)
  assert(pref(("SeaOffensiveLevel%dPlayed"):format(case[1])) == nil)
end

-- The reward is paid once, and the next level opens.
launch(SEA, 1)
local cash = pref "cash" or 0
for _ = 1, 2 do call("MissionManager", "MissionManager.MissileSuccess") end
pass()
assert(pref "cash" == cash + get("Sea Offensive 01", "Levels.completionReward"))
assert(pref "SeaOffensiveLevel1Played" == 1 and pref "SeaOffensiveLevel2Unlocked" == 1)
assert(pref "SelectedMission" == 1 and pref "Level1Played" == nil)
go_on "Next"
assert(level() == 2)

-- After the last level the stored choice stays on it: Restart replays it, and so does Next.
launch(SEA, 14)
pass()
assert(pref "SelectedMission" == 13 and pref "SeaOffensiveLevel14Played" == 1)
go_on "Restart"
assert(level() == 14)
pass()
go_on "Next"
assert(level() == 14)

require("lib.errors").assert_none()
