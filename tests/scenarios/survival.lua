-- A survival run: what it stores and pays, a resumed run, the run after all fifty waves, and the result screen.
local SURVIVAL, HANGAR = 2, "Hangar_Aircraft_Carrier"
local ROWS = get("Survival", "SurvivalProperties.wave")

local function game(field) return get("Game", "SurvivalMode." .. field) end
local function text(path) return get(path, "Text.text") end

local function logged(name)
  local count = 0
  for _, event in ipairs(events()) do count = count + (event == "v1_" .. name and 1 or 0) end
  return count
end

-- Lets the test pilot fight until the wave in progress is passed.
local function pass_wave()
  local wave = game "currentWave"
  for _ = 1, 400 do
    fly(1)
    assert(not game "isCompleted", ("the run ended in wave %d"):format(wave + 1))
    if game "currentWave" > wave then return end
  end
  error(("wave %d took too long"):format(wave + 1))
end

local function result_shown()
  wait_until(function() return exists "Pass Panel" end, 5)
  wait(1)
end

local function fly_again()
  tap "Next"
  wait_until(function() return exists "Engage" end, 12)
  wait(1)
  tap "Engage"
  wait_until(function() return exists "Wave Strip" end, 1)
end

-- A first run starts at wave 1, stores each wave passed, and announces the next.
launch(SURVIVAL, 1)
assert(game "currentWave" == 0 and text "Wave Strip/Wave" == "1" and logged "Survival_Mode_Started" == 1)
assert(text "This Wave/Value" == "1/50" and text "Best/Value" == "1/50")
pass_wave()
assert(pref "WavesPassed" == 1 and pref "PersonalBest" == 1 and pref "LastPlayedWave" == 1)
assert(logged "Survival_Mode_WavesPassed_1" == 1)
fly(1.7)
assert(exists "Wave Alert" and text "Wave Alert/Number" == "2" and text "Wave Alert/Difficulty" == "Easy")
assert(text "Wave Strip/Wave" == "2")

-- Ending the run from the pause screen pays every kill by its wave's row, once.
local kills, earned, xp = game "totalkills", game "totalCashEarned", game "totalXpEarned"
assert(kills >= 2 and earned == kills * ROWS[1].cashPerKill and xp == kills * ROWS[1].xpPerKill)
tap "Pause Button"
wait(0.5)
assert(text "Run/Kills/Value" == tostring(kills) and text "Run/Experience/Value" == xp .. " points")
tap "End Run"
result_shown()
assert(text "Verdict" == "RUN ENDED" and text "Waves/Value" == "1" and text "Sheet/Kills/Value" == tostring(kills))
assert(text "Pass Panel/Sheet/Cash/Value" == tostring(earned))
assert(pref "cash" == earned and pref "TotalEarnedCash" == earned and pref "XP" == xp)
assert(pref "TotalKills" == kills and pref "LastPlayedWave" == 1 and logged "Survival_Mode_Ended" == 1)
call("Game", "SurvivalMode.OnMissionPassed")
assert(pref "cash" == earned and pref "TotalKills" == kills)
wait(5)
assert(get("New Bar", "Slider.value") == xp)

-- The next run resumes at the wave reached, and being shot down ends it with the same result screen.
fly_again()
assert(game "currentWave" == 1 and text "Wave Strip/Wave" == "2" and text "Best/Value" == "2/50")
assert(get("Enemy Spawner", "AIFighterSpawner.CurrentRoundIndex") == 0)
pass_wave()
assert(pref "WavesPassed" == 2 and text "Wave Strip/Wave" == "3")
call("Fighter", "FighterLifeSystem.DestroyJet")
result_shown()
assert(text "Verdict" == "SHOT DOWN" and text "Waves/Value" == "2" and logged "Survival_Wave_Reached_2" == 1)
assert(pref "WavesPassed" == 2 and pref "TotalKills" == kills + game "totalkills")

-- A resumed run's alert names the next wave's difficulty, not that of a round further on.
set_pref("WavesPassed", 4)
launch(SURVIVAL, 1)
assert(game "currentWave" == 4)
pass_wave()
fly(1.7)
assert(text "Wave Alert/Number" == "6" and text "Wave Alert/Difficulty" == "Easy")

-- Runs that begin below the best neither start above their stored wave nor lower the best.
set_pref("PersonalBest", 30)
launch(SURVIVAL, 1)
assert(game "currentWave" == 5)
pass_wave()
assert(pref "WavesPassed" == 6 and pref "LastPlayedWave" == 6 and pref "PersonalBest" == 30)
set_pref("WavesPassed", 0)
launch(SURVIVAL, 1)
assert(game "currentWave" == 0 and text "Wave Strip/Wave" == "1" and text "This Wave/Value" == "1/50")
pass_wave()
assert(pref "WavesPassed" == 1 and pref "PersonalBest" == 30)

-- Clearing the last wave shows fifty, stores fifty, and has the next run start over.
set_pref("FighterSelectedType", 9)
set_pref("SRmissileSelected", 3)
set_pref("LRmissileSelected", 3)
set_pref("AAM-5B_mslLeft", 300)
set_pref("Meteor_mslLeft", 100)
set_pref("WavesPassed", 49)
launch(SURVIVAL, 1)
assert(game "currentWave" == 49 and text "Wave Strip/Wave" == "50")
assert(fly(900) == "passed")
result_shown()
assert(game "currentWave" == 50 and text "Verdict" == "ALL 50 WAVES" and text "Waves/Value" == "50")
assert(pref "WavesPassed" == 0 and pref "PersonalBest" == 50 and pref "LastPlayedWave" == 50)
assert(text "This Wave/Value" == "50/50" and text "Best/Value" == "50/50")
fly_again()
assert(game "currentWave" == 0 and get("Enemy Spawner", "AIFighterSpawner.CurrentRoundIndex") == 0)

tap "Pause Button"
wait(0.5)
tap "Home"
wait_until(function() return scene() == HANGAR end, 12)
require("lib.errors").assert_none()
