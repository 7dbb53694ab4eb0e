-- zelmar-drive --data fixtures/legacy
-- The older start: its splash waits for the consent, its loading panel lets the next scene in no sooner
-- than five seconds, its remote values start its ad layer, and each of its units shows and closes.
local function write(name, text)
  local file <close> = assert(io.open(profile_file(name), "w"))
  file:write(text)
end

local ADS = "/Older Ads"
write("remote-config.json", '{"interstitial": "placeholder/older/Interstitial", "showReviewPanel": false}')

-- A first start asks for consent, which holds the game's clock, and then runs the splash bar for twelve seconds.
wait(1)
assert(exists "Consent Form")
tap "Allow ads"
wait(11)
assert(scene() == "Splash", "the splash went on before its bar was full")
wait_until(function() return scene() == "Tutorial" end, 2)
assert(get(ADS, "AdsEngineManager.IsAdmobInitialized"))
assert(pref "showReviewPanel" == 0 and pref "remote_values" == 1, "the remote values were not mirrored")

-- The older loading panel holds the loaded scene back for five seconds.
wait(4.5)
assert(scene() == "Tutorial")
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 2)
assert(exists "Arrived")

-- The plain interstitial loads by itself, and closes with the placeholder's button.
wait_until(function() return get(ADS .. "/Interstitial", "Interstitial.IsReady") end, 5)
call(ADS, "AdsEngineManager.ShowInterstitial")
wait_until(function() return exists "Ad Page" end, 3)
tap "Close Ad"
wait(0.5)
assert(not exists "Ad Page" and not get(ADS .. "/Interstitial", "Interstitial.isShowing"))

-- The large banner of the level end shows in its corner and goes when asked.
call(ADS, "AdsEngineManager.RequestLargeBanner", "LevelComplete")
wait(1)
call(ADS, "AdsEngineManager.ShowLargeBannerAd_LevelComplete", "bottomRight")
wait(0.5)
assert(get(ADS .. "/Level End Banner", "LargeBanner.IsAdShowing") and exists "First Banner")
call(ADS, "AdsEngineManager.DestroyLargeBanner", "LevelComplete")
wait(0.5)
assert(not get(ADS .. "/Level End Banner", "LargeBanner.IsAdShowing") and not exists "First Banner")

-- A later start: the remote values arrive before the ad service has started, and so bring the units up.
restart()
trouble("ads/start", "stall")
wait(0.1)
wait_until(function() return get("/Older Services", "RemoteConfigManager.IsInitialized") end, 5)
assert(not get(ADS, "AdsEngineManager.IsAdmobInitialized"))
trouble("ads/start", "none")
wait_until(function() return get(ADS, "AdsEngineManager.IsAdmobInitialized") end, 3)
wait_until(function() return get(ADS .. "/Small Banner", "SmallBanner.isReady") end, 3)
assert(get(ADS .. "/Level End Banner", "LargeBanner.isReady"), "the remote values did not start the ad layer")

-- Coming back to the game brings the app-open ad, which closes like the others.
background(true)
wait(1)
background(false)
wait_until(function() return exists "Ad Page" end, 3)
tap "Close Ad"
wait(0.5)
assert(not exists "Ad Page")

require("lib.errors").assert_none()
