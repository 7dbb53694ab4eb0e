-- zelmar-drive --seed 1
-- The test pilot wins every level of the campaign in turn, in a jet that a player would own by then, and
-- prints how long each took and how much of the jet's life it cost. Nobody who idles wins any.
local LAST_LEVEL = 30
local PATIENCE = 420
-- A lost level may be flown once more, as a player would; more than a few of those is a fault.
local MOST_RETRIES = 5
-- The first level at which each jet is flown: the F4, J20, Rafale, F18 and F22 of the hangar.
local JETS = { { 1, 2 }, { 4, 4 }, { 11, 5 }, { 16, 6 }, { 21, 8 } }

local function jet_for(level)
  local chosen
  for _, step in ipairs(JETS) do
    if level >= step[1] then chosen = step[2] end
  end
  return chosen
end

-- What a player tops up in the hangar before each level: the first short- and long-range missiles.
local STOCKS = { ["Raytheon AIM-9X_mslLeft"] = 300, ["Sidewinder_mslLeft"] = 100 }

local function life() return get("Fighter", "FighterLifeSystem.m_LifeCurrent") end


local function attempt(level)
  set_pref("FighterSelectedType", jet_for(level))
  for key, count in pairs(STOCKS) do set_pref(key, count) end
  launch(0, level)
  local start, last, lost, outcome = clock(), life(), 0, "flying"
  repeat
    outcome = fly(2)
    local now = life()
    if now < last then lost = lost + last - now end
    last = now
  until outcome ~= "flying" or clock() - start > PATIENCE
  print(("level %2d  %-8s %4.0f s  %6d of %d life lost"):format(level, outcome, clock() - start, lost,
                                                                get("Fighter", "FighterLifeSystem.lifeMax")))
  require("lib.errors").assert_none()
  -- A run that neither ends nor can be won is a fault in the level, not bad flying.
  assert(outcome ~= "flying", ("level %d stalled"):format(level))
  return outcome == "passed"
end

-- A fresh profile's first start picks the first jet for it.
launch(0, 1)
local retries = 0
for level = 1, LAST_LEVEL do
  if not attempt(level) then
    retries = retries + 1
    assert(retries <= MOST_RETRIES and attempt(level), ("level %d was lost twice"):format(level))
  end
  assert(pref(("Level%dPlayed"):format(level)) == 1)
end
print(("%d of %d levels flown again"):format(retries, LAST_LEVEL))

-- A player who only holds the jet straight wins nothing: he leaves the area, loses what he escorts or runs
-- out of time, or is still at it when the patience runs out.
for level = 1, LAST_LEVEL do
  launch(0, level)
  local start = clock()
  repeat wait(2) until exists "Fail Panel" or exists "Pass Panel" or clock() - start > 300
  assert(not exists "Pass Panel", ("level %d passed by itself"):format(level))
end
require("lib.errors").assert_none()
