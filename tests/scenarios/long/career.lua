-- zelmar-drive --player-only --seed 1
-- A career from a fresh profile, by taps alone and on the cash that the game pays, with no ad ever watched:
-- the first jet and the training flight, the campaign with the sea offensive flown alongside once it opens,
-- and a duel won. Between sorties the player buys the next jet when he can spare the cash and tops up his
-- missiles at the armoury. Each line says how long a level took, in how many tries, the cash and experience
-- after it, and what was bought before it.
local HANGAR = "Hangar_Aircraft_Carrier"
local first_start = require "lib.first_start"
local LAST_CAMPAIGN_LEVEL, LAST_SEA_LEVEL = 30, 14
-- Survival is flown again from the wave reached whenever the jet goes down.
local MOST_SORTIES = 20
local MOST_TRIES, PATIENCE = 4, 480
-- The hangar's jets in its order, four to a page, and what each costs.
local JETS = { "Mirage2000", "F5", "F4", "F16", "J20", "Rafale", "F18", "Mig29", "F22", "F35" }
local PER_PAGE = 4
-- The player keeps this much back for missiles when he buys a jet.
local RESERVE = 3000
-- What he likes to carry into a sortie, short- and long-range, in the first types' missiles.
local STOCK = { Short = 250, Long = 80 }

local shows = require("lib.screen").shows

local function cash() return pref "cash" or 0 end
local function xp() return pref "XP" or 0 end

-- What the player bought since the last line of the log.
local bought = {}

local function report(what, seconds, tries)
  print(("%-18s %5.0f s  %d %-8s  cash %7d  XP %6d  %s"):format(what, seconds, tries,
                                                                  tries == 1 and "try" or "tries", cash(), xp(),
                                                                  #bought > 0 and "bought " .. table.concat(bought, ", ")
                                                                    or ""))
  bought = {}
  require("lib.errors").assert_none()
end

-- Whatever waits over the deck on the way in: a full-page ad, the day's reward, a loot chest.
local function settle()
  wait_until(function() return scene() == HANGAR end, 30)
  wait(1.5)
  for _ = 1, 3 do
    if exists "Ad Page" then tap "Close Ad" end
    if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
    wait(0.5)
  end
end

local function result_shown() return exists "Pass Panel" or exists "Fail Panel" or exists "Duel Result" end

--- Flies until the mission ends, and says how; nil when the player gives up on a sortie that goes nowhere.
--- Shot down over a checkpoint, or in the duel, the jet flies on after a few seconds, and so does the player.
local function fight()
  local started = clock()
  while clock() - started < PATIENCE do
    if exists "Got It" then tap "Got It" end
    local outcome = fly(2)
    if outcome ~= "flying" then
      local waited = clock()
      repeat wait(0.5) until result_shown() or clock() - waited > 8
      if result_shown() then return outcome end
    end
  end
end

--- Leaves a sortie that goes nowhere for the deck, by the pause menu.
local function give_up()
  tap "Pause Button"
  wait(0.6)
  tap "Home"
  settle()
end

--- From the briefing into the fight.
local function engage()
  wait_until(function() return exists "Engage" end, 30)
  wait(1)
  tap "Engage"
end

-- The first jet and the training flight, as the guide leads a new pilot.
local function first_flight()
  wait_until(function() return scene() == HANGAR and exists "Consent Form" end, 30)
  tap "No ads"
  wait_until(function() return exists "Settings Dialog" end, 5)
  tap "Apply"
  wait_until(function() return exists "Welcome" end, 5)
  local started = clock()
  first_start.through_the_guide "Use Joystick"
  settle()
  report("training flight", clock() - started, 1)
end

-- The hangar --------------------------------------------------------------------------------------------

local owned = 1

--- Buys the next jets in the hangar's order while the cash covers them and the reserve, and flies the best.
local function buy_jets()
  tap "Play"
  wait(1.5)
  while JETS[owned + 1] do
    local name = JETS[owned + 1]
    -- The selection opens at the page of the jet flown; the next one may be a page further on.
    for _ = 1, 3 do
      if pcall(tap, name .. " Button") then break end
      tap "Next Page"
      wait(1.5)
    end
    tap(name .. " Button")
    wait(0.3)
    local price = tonumber(get("Buy Button/Buy/Price", "Text.text"))
    if cash() < price + RESERVE then break end
    tap "Buy Button/Buy"
    tap "Purchase Confirmation/Notice/Window/Body/Yes"
    wait(0.3)
    assert(exists "Purchase Success", "the " .. name .. " was not sold")
    tap "Purchase Success/Notice/Window/Body/OK"
    bought[#bought + 1] = ("%s for %d"):format(name, price)
    owned = owned + 1
  end
  tap "Jet Selection/Back"
  wait(0.5)
  assert(pref "active_Jet" == owned - 1, "the best jet owned is not the one flown")
end

local function count(kind) return tonumber(get(kind .. " 1/Details/Count", "Text.text")) end

--- Tops up the first types of missiles to what the player likes to carry, as far as the cash goes.
local function refill()
  tap "Armoury"
  wait(0.5)
  for _, kind in ipairs { "Short", "Long" } do
    local from, paid = count(kind), cash()
    while count(kind) < STOCK[kind] do
      local before, missiles = cash(), count(kind)
      tap(kind .. " 1/Card/Refill")
      wait(0.3)
      local dialog = kind .. " Refill/Window/Body/"
      -- The slider's handle is dragged until the order fills the stock, or the cash runs short.
      local wanted = math.min(100, STOCK[kind] - missiles)
      for _ = 1, 20 do
        local quantity = tonumber(get(dialog .. "Quantity", "Text.text"))
        local price = tonumber(get(dialog .. "Confirm/Label", "Text.text"))
        if quantity >= wanted or price > before then break end
        drag(dialog .. "Amount", -20, 0)
        wait(0.1)
      end
      -- A drag begins at the slider's middle, so it may never come down to an order that the cash pays for.
      for _ = 1, 20 do
        if tonumber(get(dialog .. "Confirm/Label", "Text.text")) <= before
          or tonumber(get(dialog .. "Quantity", "Text.text")) <= 1 then break end
        drag(dialog .. "Amount", 8, 0)
        wait(0.1)
      end
      if tonumber(get(dialog .. "Confirm/Label", "Text.text")) > before then
        tap(kind .. " Refill/Window/Header/Close")
        break
      end
      local ordered = tonumber(get(dialog .. "Quantity", "Text.text"))
      tap(dialog .. "Confirm")
      wait(0.3)
      assert(count(kind) == missiles + ordered, "a refill was lost")
    end
    if count(kind) > from then
      bought[#bought + 1] = ("%d %s-range missiles for %d"):format(count(kind) - from, kind:lower(), paid - cash())
    end
  end
  tap "Armoury Panel/Back"
  wait(0.5)
end

local function shop()
  buy_jets()
  refill()
end

-- The modes ---------------------------------------------------------------------------------------------

--- Opens the mode's level list or panel from the deck; false while the mode is still locked.
local function open_mode(mode)
  tap "Missions"
  wait(1)
  tap(mode)
  wait(0.8)
  if exists "XP Required" then
    tap "XP Required/Window/Header/Close"
    wait(0.3)
    tap "Mode Selection/Back"
    wait(0.5)
    return false
  end
  return true
end

local opened = {}

local function note_openings(after)
  for _, mode in ipairs { "Sea Offensive", "Survival", "One Vs One" } do
    if not opened[mode] then
      tap "Missions"
      wait(1)
      if get(mode .. "/Lock", "CanvasGroup.alpha") == 0 then
        opened[mode] = after
        print(("%s opens after %s, at %d XP"):format(mode, after, xp()))
      end
      tap "Mode Selection/Back"
      wait(0.5)
    end
  end
end

--- Taps a level's card, swiping the list along until the card is in reach.
local function pick(mode, card)
  for _ = 1, 12 do
    if pcall(tap, card) then return end
    drag(mode .. " Levels/Level List", -500, 0)
    wait(1)
  end
  error("no way to the card " .. card)
end

--- Flies a level of the campaign or the sea offensive from the deck until it is won; false when the player
--- has lost it too often.
local function play_level(mode, number)
  local list = mode .. " Levels/Level List/Viewport/Content/Level %02d"
  local started = clock()
  for try = 1, MOST_TRIES do
    shop()
    assert(open_mode(mode), mode .. " is locked")
    pick(mode, list:format(number))
    engage()
    local outcome = fight()
    if not outcome then
      print(("%s %02d: given up after %d s"):format(mode, number, PATIENCE))
      give_up()
    -- The panel tells, even when the level was won by a missile that flew on after the jet went down.
    elseif exists "Pass Panel" then
      wait(4)
      first_start.deal_chest()
      tap "Home"
      settle()
      report(("%s %02d"):format(mode == "Campaign" and "campaign" or "sea", number), clock() - started, try)
      return true
    else
      wait_until(function() return exists "Fail Panel" end, 10)
      wait(2)
      tap "Home"
      settle()
    end
  end
  return false
end

local function duel()
  local started = clock()
  for try = 1, MOST_TRIES do
    shop()
    assert(open_mode "One Vs One", "the duel is locked")
    -- The panel searches for an opponent before it offers the fight.
    wait_until(function() return shows "FIGHT" end, 20)
    tap "FIGHT"
    engage()
    fight()
    wait_until(function() return exists "Duel Result" end, 10)
    wait(3)
    local won = get("/Results/Duel Result/Sheet/Verdict", "Text.text") == "Winner"
    tap "Home"
    settle()
    if won then
      report("duel", clock() - started, try)
      return
    end
  end
  error(("the duel was lost %d times"):format(MOST_TRIES))
end

local function survival()
  local started, sorties = clock(), 0
  repeat
    sorties = sorties + 1
    assert(sorties <= MOST_SORTIES, "too many sorties in survival")
    shop()
    assert(open_mode "Survival", "survival is locked")
    tap "TAKE OFF"
    engage()
    local outcome = fight()
    if not outcome then
      give_up()
    else
      wait_until(function() return exists "Pass Panel" end, 10)
      wait(3)
      tap "Home"
      settle()
    end
    print(("survival sortie %d: %s, best wave %d"):format(sorties, outcome or "given up", pref "PersonalBest" or 0))
  until outcome == "passed"
  assert(pref "PersonalBest" == 50, "survival ended before its fiftieth wave")
  report("survival", clock() - started, sorties)
end

first_flight()
local sea = 0
for number = 1, LAST_CAMPAIGN_LEVEL do
  assert(play_level("Campaign", number), ("campaign level %d was lost %d times"):format(number, MOST_TRIES))
  note_openings(("campaign %02d"):format(number))
  if opened["Sea Offensive"] and sea < LAST_SEA_LEVEL then
    sea = sea + 1
    assert(play_level("Sea Offensive", sea), ("sea level %d was lost %d times"):format(sea, MOST_TRIES))
  end
  if opened["One Vs One"] and not opened.duel_won then
    duel()
    opened.duel_won = true
  end
end
while sea < LAST_SEA_LEVEL do
  sea = sea + 1
  assert(play_level("Sea Offensive", sea), ("sea level %d was lost %d times"):format(sea, MOST_TRIES))
end
assert(opened.duel_won and opened.Survival, "the duel or survival never opened")
survival()
print(("career done in %.0f s of play"):format(clock()))
require("lib.errors").assert_none()
