-- zelmar-drive --seed 2
-- The test pilot wins the first three campaign levels by the on-screen controls, each paid once, and drops
-- a flare when a missile comes for the jet.
local function reward(number, field) return get(("Campaign %02d"):format(number), "Levels." .. field) end

local function fly_until_over(patience)
  local start, outcome = clock(), "flying"
  repeat outcome = fly(2) until outcome ~= "flying" or clock() - start > patience
  return outcome
end

for level = 1, 3 do
  launch(0, level)
  local cash, xp = pref "cash" or 0, pref "XP" or 0
  local outcome = fly_until_over(300)
  assert(outcome == "passed", ("level %d: %s"):format(level, outcome))
  wait(6)
  local paid_cash = pref "cash" == cash + reward(level, "completionReward")
  local paid_xp = pref "XP" == xp + reward(level, "levelXp")
  assert(paid_cash and paid_xp, ("level %d was not paid exactly once"):format(level))
  assert(pref(("Level%dPlayed"):format(level)) == 1 and pref(("Level%dUnlocked"):format(level + 1)) == 1)
  assert(pref "SelectedMission" == level and #errors() == 0, errors()[1])
end

-- Put down in front of the desert post's missile turret, the pilot meets its first missile with a flare.
launch(0, 3)
local turret = position "Missile Turret"
call("Fighter", "PlayerHandler.Teleport", { turret.x, turret.y + 500, turret.z + 900 }, { 0, 0, 0 })
local flares = get("Fighter", "FighterFlaresSystem.flaresLeftNum")
local start = clock()
repeat fly(0.5) until get("Fighter", "FighterFlaresSystem.flaresLeftNum") < flares or clock() - start > 60
assert(get("Fighter", "FighterFlaresSystem.flaresLeftNum") < flares, "no flare against the turret's missile")
assert(get("Fighter", "FighterLifeSystem.m_LifeCurrent") == get("Fighter", "FighterLifeSystem.lifeMax"))
require("lib.errors").assert_none()
