-- The loot chest after a campaign pass: it opens by taps alone, each card adds what it shows, and the chest
-- is never offered twice; one left before its last card is offered again.
local function pass(level)
  launch(0, level)
  call("MissionManager", "MissionManager.MissileSuccess")
  -- The result comes three seconds after the pass, and the chest with it.
  wait(3.2)
end

local function reveal() return "Reveal" end
local function index() return get(reveal(), "CardRevealSystem.CurrentIndex") end
local function number(key) return pref(key) or 0 end

-- Level 1: a tap before the chest lands does nothing; a double tap on OPEN opens it once.
pass(1)
assert(exists "Loot", "no chest after the first level")
tap "Loot Backdrop"
assert(not get(reveal(), "CardRevealSystem.IsChestOpened"), "a tap opened the chest in mid-air")
wait_until(function() return exists "Open Chest" end, 4)
local cash, flares = number "cash", number "FlaresLeft"
if flares == 0 then flares = 300 end
tap "Open Chest"
if exists "Open Chest" then tap "Open Chest" end
wait(0.8)
assert(index() == 0 and texts()[1] ~= nil, "the first card did not come out")
for card = 2, 3 do
  tap "Loot Backdrop"
  tap "Loot Backdrop"
  wait(1.3)
  assert(index() == card - 1, ("card %d: the chest is at card %d"):format(card, index()))
end
assert(exists "Close Chest" and pref "Chest Bronze" == 1, "the bronze chest was not remembered")
tap "Loot Backdrop"
wait(1.2)
tap "Close Chest"
tap "Close Chest"
wait(1.5)
assert(not exists "Loot", "the chest stayed open")
assert(number "cash" - cash == 3000, ("the cash card paid %d"):format(number "cash" - cash))
assert(number "FlaresLeft" - flares == 40, "the flares card paid " .. (number "FlaresLeft" - flares))

-- The same level again: no chest.
pass(1)
assert(not exists "Loot", "the bronze chest came twice")

-- Level 3, left with one card out: offered again, and then dealt to the end.
pass(3)
wait_until(function() return exists "Open Chest" end, 4)
tap "Open Chest"
wait(0.8)
restart()
pass(3)
assert(exists "Loot", "a chest left half-open was not offered again")
wait_until(function() return exists "Open Chest" end, 4)
local tickets = number "SpinWheelTickets"
tap "Open Chest"
wait(0.8)
-- Leaving while the last card is in flight keeps both the chest's mark and what the card grants.
tap "Loot Backdrop"
wait(1.3)
tap "Loot Backdrop"
wait(0.75)
assert(pref "Chest Silver" == 1, "the silver chest was not remembered at its last card")
restart()
assert(number "SpinWheelTickets" - tickets == 1, "the last card's ticket was lost")
pass(3)
assert(not exists "Loot", "the silver chest came twice")

-- A level without a chest.
pass(2)
assert(not exists "Loot", "the second level has no chest")
require("lib.errors").assert_none()
