-- Survival to the end of the fiftieth wave, in an F22 with the best missiles. Like a player, the pilot fills
-- up his missiles before each sortie, and flies again from the wave reached whenever he is shot down.
local SURVIVAL, F22, BEST = 2, 8, 3
local MOST_SORTIES = 12

local function game(field) return get("Game", "SurvivalMode." .. field) end

local function refill()
  set_pref("AAM-5B_mslLeft", 300)
  set_pref("Meteor_mslLeft", 100)
end

set_pref("FighterSelectedType", F22)
set_pref("SRmissileSelected", BEST)
set_pref("LRmissileSelected", BEST)
refill()
launch(SURVIVAL, 1)

local sorties, outcome = 1, nil
while true do
  local from = game "currentWave"
  outcome = fly(3600)
  print(("sortie %d: from wave %d, %d waves passed, %s"):format(sorties, from + 1, game "currentWave" - from,
                                                                outcome))
  if outcome == "passed" then break end
  assert(outcome == "failed", "a sortie lasted an hour")
  assert(sorties < MOST_SORTIES, "too many sorties")
  wait_until(function() return exists "Pass Panel" end, 5)
  wait(1)
  refill()
  tap "Next"
  wait_until(function() return exists "Engage" end, 12)
  wait(1)
  tap "Engage"
  wait_until(function() return exists "Wave Strip" end, 1)
  sorties = sorties + 1
end

wait_until(function() return exists "Pass Panel" end, 5)
assert(get("Verdict", "Text.text") == "ALL 50 WAVES" and get("Waves/Value", "Text.text") == "50")
assert(pref "WavesPassed" == 0 and pref "PersonalBest" == 50 and pref "LastPlayedWave" == 50)
require("lib.errors").assert_none()
