-- zelmar-drive --player-only
-- From a fresh profile, by taps alone: the first jet and the training flight, then too little cash buys
-- nothing, ads pay for a jet and a missile type, the type is carried and refilled, no second tap pays twice,
-- and all of it survives a restart.
local hangar = require "lib.hangar"
local enter_hangar = hangar.enter
local first_start = require "lib.first_start"

-- A new pilot is first led to a jet and through the training flight, and comes back aboard.
local function first_flight()
  wait_until(function() return exists "Welcome" end, 5)
  first_start.through_the_guide()
  enter_hangar()
end

local function text(path) return get(path, "Text.text") end
local function cash() return pref "cash" or 0 end

--- Watches ads until the cash reaches `goal`.
local function earn(goal)
  tap "Cash"
  while cash() < goal do
    local before = cash()
    hangar.watch_ad "Watch Ad"
    assert(cash() == before + 2500, "an ad paid " .. cash() - before)
    tap "Reward Panel/Notice/Window/Body/OK"
  end
  tap "Store/Window/Header/Close"
end

--- Taps a control once more, straight after a tap that should have put it out of reach.
local function tap_again(control) return pcall(tap, control) end

enter_hangar()
first_flight()
assert(text "Wallet/Cash/Label" == tostring(cash()))

-- A jet that costs more than the player has is refused, and nothing is charged or owned.
local start = cash()
tap "Play"
wait(1)
for _ = 1, 2 do
  tap "Next Page"
  wait(1.5)
end
tap "F35 Button"
wait(0.3)
assert(text "Buy Button/Buy/Price" == "100000" and exists "Buy Button/Buy" and start < 100000, start)
tap "Buy Button/Buy"
tap "Purchase Confirmation/Notice/Window/Body/Yes"
wait(0.3)
assert(exists "Not Enough Cash" and not exists "Purchase Confirmation")
assert(cash() == start and (pref "unlock_JetsF35" or 0) == 0 and (pref "active_Jet" or 0) == 0)
tap "Not Enough Cash/Notice/Window/Body/No"
tap "Jet Selection/Back"
wait(0.5)
assert(pref "active_Jet" == 0, "a jet that is only looked at is flown")

-- Ads pay for the F-5, which is flown from then on.
earn(6000)
local before = cash()
tap "Play"
wait(3)
tap "F5 Button"
tap "Buy Button/Buy"
tap "Purchase Confirmation/Notice/Window/Body/Yes"
assert(not tap_again "Purchase Confirmation/Notice/Window/Body/Yes")
wait(0.3)
assert(exists "Purchase Success" and exists "Fly")
assert(cash() == before - 6000 and pref "unlock_JetsF5" == 1 and pref "active_Jet" == 1)
assert(pref "FighterSelectedType" == 1)
tap "Purchase Success/Notice/Window/Body/OK"
tap "Fly"
wait(0.5)
assert(exists "Mode Selection" and pref "active_Jet" == 1)
tap "Mode Selection/Back"
wait(0.5)

-- A missile type beyond the cash is refused too.
before = cash()
tap "Armoury"
wait(0.5)
tap "Long 4/Card/Locked/Buy"
assert(text "Missile Confirmation/Window/Message" == "This missile costs 120000" and before < 120000)
tap "Missile Confirmation/Window/Confirm"
wait(0.3)
assert(exists "Not Enough Cash" and cash() == before and (pref "LRmissile3bought" or 0) == 0)
tap "Not Enough Cash/Notice/Window/Body/No"
tap "Armoury Panel/Back"

-- More ads buy a better short-range type; the player carries it and refills some.
earn(15000 + 35 * 100)
before = cash()
tap "Armoury"
wait(0.5)
tap "Short 2/Card/Locked/Buy"
assert(text "Missile Confirmation/Window/Message" == "This missile costs <color=#FBE25D>15000</color> cash")
tap "Missile Confirmation/Window/Confirm"
wait(0.3)
assert(cash() == before - 15000 and pref "SRmissile1bought" == 1 and (pref "SRmissileSelected" or 0) == 0)
tap "Purchase Success/Notice/Window/Body/OK"
assert(exists "Short 2/Card/Owned" and not exists "Short 2/Card/Carried")
tap "Short 2/Card/Owned/Select"
wait(0.2)
assert(pref "SRmissileSelected" == 1 and exists "Short 2/Card/Carried" and exists "Short 1/Card/Owned")

tap "Short 2/Card/Refill"
wait(0.3)
assert(text "Short Refill/Window/Body/Quantity" == "1" and text "Short Refill/Window/Body/Confirm/Label" == "35")
drag("Short Refill/Window/Body/Amount", -200, 0)
wait(0.2)
local ordered = tonumber(text "Short Refill/Window/Body/Quantity")
assert(ordered > 1 and text "Short Refill/Window/Body/Confirm/Label" == tostring(35 * ordered), ordered)
before = cash()
tap "Short Refill/Window/Body/Confirm"
assert(not tap_again "Short Refill/Window/Body/Confirm")
wait(0.3)
assert(cash() == before - 35 * ordered, cash())
assert(pref "MBDA MICA IR_mslLeft" == ordered and text "Short 2/Details/Count" == tostring(ordered))
require("lib.errors").assert_none()

-- Everything bought and chosen is still there after a restart.
local paid = cash()
restart()
enter_hangar()
assert(text "Wallet/Cash/Label" == tostring(paid))
assert(pref "active_Jet" == 1 and pref "unlock_JetsF5" == 1)
tap "Armoury"
wait(0.5)
assert(exists "Short 2/Card/Carried" and text "Short 2/Details/Count" == tostring(ordered))
assert(exists "Long 1/Card/Carried" and text "Long 1/Details/Count" == "100")
tap "Armoury Panel/Back"
tap "Play"
wait(1)
assert(exists "Jet Name/F5" and exists "Fly" and not exists "Buy Button")
require("lib.errors").assert_none()
