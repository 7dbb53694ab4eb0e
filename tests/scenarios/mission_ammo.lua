-- The pause screen's store sells the missiles carried and flares, charges for each purchase, keeps the order
-- on its sliders after it, and refuses what the cash does not cover.
local function text(path) return get(path, "Text.text") end
local function order(control, dx)
  drag(control, dx, 0)
  wait(0.1)
end

-- In a campaign level and in survival.
for _, mode in ipairs { 0, 2 } do
  set_pref("cash", 3000)
  launch(mode, 1)
  tap "Pause Button"
  wait(0.5)
  tap "Ammo Tab"
  wait(0.5)
  assert(text "Checkout/Cash" == "3000" and text "Checkout/Cost" == "0 $")
  assert(exists "Missile Pictures/Short1" and not exists "Missile Pictures/Short2" and exists "Salvo Pictures/Long1")

  local missiles, flares = pref "Raytheon AIM-9X_mslLeft" or 300, pref "FlaresLeft" or 300
  order("Missile Amount", -120)
  order("Flare Amount", -100)
  local n, m = tonumber(text "Missile Number"), tonumber(text "Flare Number")
  assert(n > 0 and m > 0, "nothing ordered")
  local cost = 20 * n + 50 * m
  assert(text "Checkout/Cost" == cost .. " $", text "Checkout/Cost")
  assert(cost <= 3000, cost)

  tap "Buy Ammo"
  wait(0.2)
  assert(pref "cash" == 3000 - cost, pref "cash")
  assert(pref "Raytheon AIM-9X_mslLeft" == missiles + n and pref "FlaresLeft" == flares + m)
  assert(get("Fighter", "FighterMissileSystem.m_GeneraMissileCurrentNum") == missiles + n)
  assert(text "Checkout/Cash" == tostring(3000 - cost) and text "Checkout/Cost" == cost .. " $")
  assert(tonumber(text "Missile Number") == n, "the order left the sliders")

  -- Too dear: nothing is bought.
  set_pref("cash", 10)
  order("Salvo Amount", 100)
  assert(tonumber(text "Salvo Number") > 0)
  local salvo = pref "Sidewinder_mslLeft"
  tap "Buy Ammo"
  assert(pref "cash" == 10 and pref "Sidewinder_mslLeft" == salvo)
end
require("lib.errors").assert_none()
