-- Once ads are allowed, the small banner comes up as each loading screen closes, the pause screen swaps it
-- for the large one, and a full-page ad puts both aside.
local function banners()
  local shown = 0
  for _, name in ipairs { "First Banner", "Second Banner" } do
    if exists(name) then shown = shown + 1 end
  end
  return shown
end

local function close_any_ad()
  wait(1.5)
  if exists "Ad Page" then tap "Close Ad" end
  wait(0.5)
end

set_pref("FirstAppOpen", 0)
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 8)
wait_until(function() return exists "Consent Form" end, 5)
tap "Allow ads"
wait(2)
close_any_ad()

launch(0, 1)
assert(banners() == 1 and get("Banner_Small", "AdState") == "Showing", "no small banner in the mission")
tap "Pause Button"
close_any_ad()
assert(banners() == 1 and get("Banner_Large_LvlEnd", "AdState") == "Showing", "the pause screen kept the small banner")
tap "Resume"
wait(0.5)
assert(banners() == 1 and get("Banner_Small", "AdState") == "Showing", "the small banner did not come back")

tap "Pause Button"
close_any_ad()
tap "Home"
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 20)
wait(2)
close_any_ad()
assert(banners() == 1 and get("Banner_Small", "AdState") == "Showing", "no small banner in the hangar")
-- The day's reward waits over everything else; rewards_hangar.lua claims it.
if exists "Daily Rewards" then tap "Daily Rewards/Window/Close" end
tap "Play"
wait(1)
tap "F-4"
require("lib.errors").assert_none()
