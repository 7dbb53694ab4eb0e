-- A first start asks for consent once, and no ad is requested until it has been given.
local function requests()
  local file <close> = io.open(profile_file "ads.jsonl")
  return file and select(2, file:read("a"):gsub('"request"', "")) or 0
end

local function leave_splash() wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 6) end

leave_splash()
wait(5)
assert(exists "Consent Form" and requests() == 0)
tap "No ads"
restart()
leave_splash()
wait(2)
assert(not exists "Consent Form" and requests() == 0, "a refusal was not respected")

os.remove(profile_file "ad-consent.json")
os.remove(profile_file "ad-consent.json.bak")
restart()
leave_splash()
tap "Allow ads"
wait(1)
assert(requests() > 0 and get("Rewarded", "AdState") == "Loaded")
assert(not exists "Ad Page", "the launch ad came after the launch")

restart()
wait_until(function() return exists "Ad Page" end, 3)
assert(not exists "Consent Form")
tap "Close Ad"
leave_splash()
assert(not exists "Ad Page" and get("StartupJob", "IsAllTasksPassed"))
require("lib.errors").assert_none()
