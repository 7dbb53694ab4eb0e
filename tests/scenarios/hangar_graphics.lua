-- A first start opens the graphics settings as the game starts, and they wait for the player on the deck;
-- once closed, they do not come back, neither in the next scene nor at the next start.
local hangar = require "lib.hangar"

wait(0.5)
assert(exists "Settings Screen", "the graphics settings did not open as the game started")
assert(pref "QualityLevelSetByUser" == 1)

wait_until(function()
  if exists "Consent Form" then tap "Allow ads" end
  if exists "Ad Page" then tap "Close Ad" end
  return scene() == hangar.SCENE
end, 30)
wait(1)
assert(exists "Settings Screen", "the graphics settings were gone before the player reached the deck")
if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
tap "Settings Dialog/Window/Header/Close"
wait(0.5)
assert(not exists "Settings Screen")

launch(0, 1)
assert(not exists "Settings Screen", "the closed settings followed the player into the mission")
