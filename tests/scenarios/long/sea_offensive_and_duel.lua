-- The test pilot flies every level of the sea offensive and then the duel, retrying a lost one as a player
-- would, and says how long each took and how much of the hull it cost. A pilot who does nothing wins none.
local SEA, DUEL = 1, 3
local TRIES, MOST_SECONDS = 3, 600

local function fight()
  local seconds, outcome = 0, "flying"
  while outcome == "flying" and seconds < MOST_SECONDS do
    outcome = fly(5)
    seconds = seconds + 5
  end
  return outcome, seconds
end

-- The shop is not part of this run, so each level starts with a new pilot's stock.
local function restock()
  for key, count in pairs { ["Raytheon AIM-9X_mslLeft"] = 300, Sidewinder_mslLeft = 100, SuperMissilesCount = 3,
                            FlaresLeft = 300 } do
    set_pref(key, count)
  end
end

local function play(mode, number)
  for try = 1, TRIES do
    restock()
    launch(mode, number)
    local most = get("Fighter", "FighterLifeSystem.lifeMax")
    local outcome, seconds = fight()
    local hull = get("Fighter", "FighterLifeSystem.m_LifeCurrent")
    print(("%s %2d  try %d  %-6s  %3d s  hull lost %4d of %d"):format(
      mode == SEA and "sea" or "duel", number, try, outcome, seconds, most - hull, most))
    assert(outcome ~= "flying", ("level %d stalled"):format(number))
    if outcome == "passed" then return end
  end
  error(("the pilot lost level %d %d times"):format(number, TRIES))
end

local function passes_alone(mode, number)
  launch(mode, number)
  wait(240)
  for _, event in ipairs(events()) do
    if event:find("Lvl_Passed_", 1, true) or event:find("OneVsOne_Lvl_Passed", 1, true) then return true end
  end
  return exists "Duel Result" and get("/Results/Duel Result/Sheet/Verdict", "Text.text") == "Winner"
end

for number = 1, 14 do assert(not passes_alone(SEA, number), ("sea level %d passed by itself"):format(number)) end
assert(not passes_alone(DUEL, 1), "the duel was won by itself")

for number = 1, 14 do play(SEA, number) end
assert(pref "SeaOffensiveLevel14Played" == 1)
play(DUEL, 1)
wait_until(function() return exists "Duel Result" end, 5)
assert(get("/Results/Duel Result/Sheet/Verdict", "Text.text") == "Winner")
require("lib.errors").assert_none()
