-- zelmar-drive --player-only
-- On a desktop Escape closes what is open on the deck, one thing at a time: a window, a dialog's "no", a
-- page's way back; Return goes forward. It is also the phone's back key, which asks to quit whenever the
-- main panel is up, even under a window that the same press closes; a second one stays aboard. Ads were
-- refused, so a mode's ad or the wheel's has nothing to play, and nothing happens.
local HANGAR = "Hangar_Aircraft_Carrier"
local first_start = require "lib.first_start"

local function escape()
  key("Escape", true)
  wait(0.1)
  key("Escape", false)
  wait(0.5)
end

wait_until(function()
  if exists "Consent Form" then tap "No ads" end
  return scene() == HANGAR
end, 20)
wait(1)
if exists "Settings Screen" then tap "Settings Dialog/Window/Header/Close" end
first_start.through_the_guide()
wait(1)

local function stay()
  tap "Quit Dialog/Notice/Window/Body/No"
  wait(0.3)
  assert(not exists "Quit Dialog" and exists "Main Panel")
end

-- Over the main panel the key asks to quit, whatever window lies on top of it.
if not exists "Daily Rewards" then tap "Daily Button" end
wait_until(function() return exists "Daily Rewards" end, 5)
assert(exists "Main Panel")
escape()
assert(exists "Quit Dialog", "the back key did not ask to quit over the main panel")
stay()
if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
wait(0.5)

-- On the deck it asks to quit, and a second press answers the question with its "no".
escape()
assert(exists "Quit Dialog")
escape()
assert(not exists "Quit Dialog" and exists "Main Panel", "Escape did not keep the pilot aboard")

-- Every page goes back to the deck; one that leaves the main panel up also has the key ask to quit.
for _, open in ipairs { { "Armoury", "Armoury Panel" }, { "Play", "Jet Selection" } } do
  tap(open[1])
  wait(0.5)
  assert(exists(open[2]))
  local over_main_panel = exists "Main Panel"
  escape()
  assert(not exists(open[2]) and exists "Main Panel", open[2] .. " did not go back")
  assert(exists "Quit Dialog" == over_main_panel, open[2] .. ": the way out was offered wrongly")
  if over_main_panel then stay() end
end

-- Return takes the deck's PLAY and then the jets' FLY, as a tap would.
for _, page in ipairs { "Jet Selection", "Mode Selection" } do
  key("Return", true)
  wait(0.1)
  key("Return", false)
  wait(0.5)
  assert(exists(page), "Return did not open " .. page)
end
tap "Sea Offensive"
wait(0.5)
tap "Unlock By Ad"
wait(0.5)
assert(pref "SeaModeUnlocked" ~= 1 and exists "XP Required", "an unlock without an ad changed something")

-- The mode's window is still open, and the page under that.
escape()
assert(not exists "XP Required" and exists "Mode Selection")
escape()
assert(exists "Main Panel")

-- The same over the fortune wheel, whose window stays open under the message.
tap "Fortune Button"
wait(0.5)
tap "Spin Buttons/Watch Ad"
wait(0.5)
assert(exists "Fortune", "the wheel's ad with none to watch closed the wheel")
require("lib.errors").assert_none()
