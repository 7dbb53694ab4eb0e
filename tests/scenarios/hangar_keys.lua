-- zelmar-drive --player-only
-- On a desktop Escape closes what is open on the deck, one thing at a time: a window, a dialog's "no", a
-- page's way back; Return goes forward. Only on the bare deck does Escape ask to quit, and a second one stays
-- aboard. Ads were refused, so a mode's ad or the wheel's has nothing to play, and the hangar says so on top.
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

-- The day's reward window closes, and that is all the key does.
if not exists "Daily Rewards" then tap "Daily Button" end
wait_until(function() return exists "Daily Rewards" end, 5)
escape()
assert(not exists "Daily Rewards" and not exists "Quit Dialog", "closing the day's rewards also asked to quit")

-- On the deck it asks to quit, and again it stays.
escape()
assert(exists "Quit Dialog")
escape()
assert(not exists "Quit Dialog" and exists "Main Panel", "Escape did not keep the pilot aboard")

-- Every page goes back to the deck.
for _, open in ipairs { { "Armoury", "Armoury Panel" }, { "Play", "Jet Selection" } } do
  tap(open[1])
  wait(0.5)
  assert(exists(open[2]))
  escape()
  assert(not exists(open[2]) and exists "Main Panel" and not exists "Quit Dialog", open[2] .. " did not go back")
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
assert(exists "No Ad", "watching an ad with none to watch did nothing that could be seen")
escape()
assert(not exists "No Ad" and pref "SeaModeUnlocked" ~= 1)

-- The mode's window was still open under the message, and the page under that.
escape()
assert(not exists "XP Required" and exists "Mode Selection")
escape()
assert(exists "Main Panel")

-- The same over the fortune wheel, whose window stays open under the message.
tap "Fortune Button"
wait(0.5)
tap "Spin Buttons/Watch Ad"
wait(0.5)
assert(exists "No Ad", "the wheel's ad with none to watch did nothing that could be seen")
tap "No Ad/Notice/Window/Body/OK"
wait(0.3)
assert(not exists "No Ad" and exists "Fortune")
assert(#errors() == 0, errors()[1])
