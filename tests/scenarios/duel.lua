-- The duel: the rival keeps his own life, the player is back in the fight a few seconds after being shot down,
-- and the duel's own panel tallies it. Nothing is stored as a level played.
local DUEL = 3

local function tally() return get("Duel Score", "DuelScore.kills"), get("Duel Score", "DuelScore.deaths") end
local function shown(path) return get("/Results/Duel Result/Sheet/" .. path, "Text.text") end
local function rival() return get("Enemy", "AIFighterLifeSystem.lifeMax") end

launch(DUEL, 1)
wait_until(function() return exists "Enemy" end, 5)
assert(rival() == 2500, "the rival's life is not his own")

-- Shot down: the death camera takes over, and five seconds later the jet flies again on the chase camera.
call("Fighter", "FighterLifeSystem.DestroyJet")
wait(1)
assert(select(2, tally()) == 1 and get("Death Camera", "active"))
assert(get("/Objective/Task", "Text.text") == "KILLS 0/3   LOSSES 1/3")
wait(3)
assert(not exists "Controls" and not exists "Fail Panel")
wait_until(function() return exists "Controls" end, 4)
wait(1)
assert(get("Fighter", "FighterLifeSystem.m_LifeCurrent") == get("Fighter", "FighterLifeSystem.lifeMax"))
assert(not get("Death Camera", "active") and position("Fighter").y > 1000)

-- Three kills win; each is the next round's rival, who comes back with his full life.
local function alive() return exists "Enemy" and get("Enemy", "AIFighterLifeSystem.LifeCurrent") > 0 end
for kill = 1, 3 do
  wait_until(alive, 12)
  assert(get("Enemy", "AIFighterLifeSystem.LifeCurrent") == 2500)
  call("Enemy", "AIFighterLifeSystem.DestroyJet")
  wait_until(function() return (tally()) == kill end, 2)
end
wait_until(function() return exists "Duel Result" end, 6)
wait(2)
assert(shown "Verdict" == "Winner" and shown "Kills/Value" == "3" and shown "Losses/Value" == "1")
assert(shown "Score/Value" == "2600" and shown("Opponent"):find("Enemy", 1, true))
assert(not exists "Pass Panel" and not exists "Fail Panel")
assert(pref "SelectedMission" == 0 and pref "Level1Played" == nil and pref "SeaOffensiveLevel1Played" == nil)

-- A rematch starts the tally afresh. Three losses end it, and the last of them brings no one back.
tap "Rematch"
wait_until(function() return exists "Engage" end, 12)
wait(1)
tap "Engage"
wait_until(function() return exists "Controls" end, 0.5)
assert(select(2, tally()) == 0)
for loss = 1, 3 do
  call("Fighter", "FighterLifeSystem.DestroyJet")
  wait(1)
  assert(select(2, tally()) == loss)
  if loss < 3 then wait_until(function() return exists "Controls" end, 8) end
end
wait_until(function() return exists "Duel Result" end, 5)
wait(6)
assert(shown "Verdict" == "Loser" and shown "Losses/Value" == "3" and shown "Score/Value" == "0")
assert(not exists "Controls" and not exists "Respawn Panel")

tap "Home"
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 12)
require("lib.errors").assert_none()
