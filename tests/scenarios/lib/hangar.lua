-- The way onto the carrier's deck, past whatever a start puts in front of it: the consent form (ads allowed),
-- a full-page ad, the day's reward (rewards_hangar.lua claims it) and the first start's graphics settings.
local shows = require("lib.screen").shows
local hangar = { SCENE = "Hangar_Aircraft_Carrier" }

function hangar.enter(seconds)
  wait_until(function()
    if exists "Consent Form" then tap "Allow ads" end
    if exists "Ad Page" then tap "Close Ad" end
    return scene() == hangar.SCENE
  end, seconds or 20)
  wait(1)
  if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
  if exists "Settings Screen" then tap "Settings Dialog/Window/Header/Close" end
  wait(0.5)
end

-- Sits through a rewarded ad to its end and closes it. With `button`, taps it while no ad shows, since the next
-- ad may still be on its way; without, the ad asked for must show within a few seconds.
function hangar.watch_ad(button)
  wait_until(function()
    if button and not exists "Ad Page" then
      tap(button)
      wait(0.5)
    end
    return exists "Ad Page"
  end, button and 30 or 3)
  wait_until(function() return shows "REWARD EARNED" end, 40)
  tap "Close Ad"
  wait(0.5)
end

return hangar
