-- What a fresh profile meets in the hangar before it can play: the guide to a first jet with the training
-- flight, and the loot chest after the first campaign level.
local HANGAR = "Hangar_Aircraft_Carrier"
local first_start = {}

-- Flies the training flight to its end, past each lesson's card; `who`, if given, names the flight in a failure.
function first_start.fly_training(who)
  local outcome, started = "flying", clock()
  while outcome == "flying" and clock() - started < 300 do
    if exists "Got It" then tap "Got It" end
    outcome = fly(1)
  end
  assert(outcome == "passed", (who and who .. ": " or "") .. "the training flight ended " .. outcome)
end

-- A new pilot is first led to a jet and through the training flight, flown by `scheme` ("Use TouchPad"
-- unless given) when the training asks for one.
function first_start.through_the_guide(scheme)
  if not exists "Welcome" then return end
  tap "Welcome/Card/Guide Button"
  wait(0.3)
  tap "Play"
  wait(1)
  tap "Fly"
  wait(1)
  tap "Training/Card/Guide Button"
  wait_until(function() return scene() == "Tutorial" end, 30)
  wait_until(function() return exists "Choice" or exists "Got It" end, 30)
  if exists "Choice" then
    tap(scheme or "Use TouchPad")
    tap "Confirm"
    wait(1)
  end
  first_start.fly_training()
  wait_until(function() return exists "Pass Panel" end, 5)
  tap "Next"
  wait_until(function() return scene() == HANGAR end, 30)
  wait(2)
  if exists "Ad Page" then tap "Close Ad" end
  -- The day's reward waits over everything else; rewards_hangar.lua claims it.
  if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
end

-- Back on the deck after a start or a mission: past a full-page ad, the day's reward, which opens at once over
-- the first start's graphics settings, those settings, and then through the guide where a new pilot meets it.
function first_start.reach_hangar()
  wait_until(function() return scene() == HANGAR end, 12)
  wait(1)
  if exists "Ad Page" then tap "Close Ad" end
  wait(0.5)
  if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
  if exists "Settings Screen" then
    tap "APPLY"
    wait(0.5)
  end
  if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
  first_start.through_the_guide()
end

-- The loot chest after the first level, dealt to its last card by taps.
function first_start.deal_chest()
  if not exists "Loot" then return end
  wait_until(function() return exists "Open Chest" end, 4)
  tap "Open Chest"
  wait(0.8)
  for _ = 1, 12 do
    if exists "Close Chest" then break end
    tap "Loot Backdrop"
    wait(1.3)
  end
  tap "Close Chest"
  wait(1.5)
end

-- A level whose card is tapped, flown by the test pilot to its pass, then its chest and home to the deck.
function first_start.pass_level(card)
  tap(card)
  wait_until(function() return exists "Engage" end, 30)
  wait(1)
  tap "Engage"
  assert(fly(300) == "passed")
  wait_until(function() return exists "Pass Panel" end, 10)
  wait(3)
  first_start.deal_chest()
  tap "Home"
  first_start.reach_hangar()
end

return first_start
