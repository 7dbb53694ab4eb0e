-- A first start opens the graphics settings once the player reaches the deck, not over the splash; once
-- closed, they do not come back, neither in the next scene nor on the deck again.
local hangar = require "lib.hangar"

wait(0.5)
assert(not exists "Settings Screen", "the graphics settings opened over the splash")
assert(pref "QualityLevelSetByUser" == nil)

wait_until(function()
  if exists "Consent Form" then tap "Allow ads" end
  if exists "Ad Page" then tap "Close Ad" end
  return scene() == hangar.SCENE
end, 30)
wait(1)
assert(exists "Settings Screen", "the graphics settings did not open on the deck at the first start")
assert(pref "QualityLevelSetByUser" == 1)
if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
tap "Settings Dialog/Window/Header/Close"
wait(0.5)
assert(not exists "Settings Screen")

launch(0, 1)
assert(not exists "Settings Screen", "the settings followed the player into the mission")
