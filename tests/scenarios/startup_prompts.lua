-- The no-network panels and the forced-update prompt, both switched on by remote values.
local function publish(json)
  local file <close> = assert(io.open(profile_file "remote-config.json", "w"))
  file:write(json)
end

local shows = require("lib.screen").shows

local function await(text, seconds) wait_until(function() return shows(text) end, seconds) end

local function await_hangar() wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 4) end

publish [[{ "IsInternetWarningOn": true }]]
await_hangar()
tap "No ads"

network(false)
await("NO CONNECTION", 3.1)
tap "TRY AGAIN"
await("CONNECTING", 0.1)
await("NO CONNECTION", 2.1)
network(true)
wait(4)
assert(shows "NO CONNECTION", "the warning must wait for the player")
tap "TRY AGAIN"
await("CONNECTED", 2.1)
local heartbeat = pref "FCD_LastHeartbeat"
wait(3)
assert(pref "FCD_LastHeartbeat" == heartbeat, "game time ran behind the warning")
tap "Back Online"
wait(2.1)
assert(not shows "CONNECTED" and pref "FCD_LastHeartbeat" ~= heartbeat, "the game stayed frozen")

publish [[{ "IsForceUpdateMsgOn": true, "BundleVersionCode": 1, "BuildVersionName": "9.9" }]]
wait(1)
assert(not shows "UPDATE REQUIRED", "only a higher code asks for an update")

publish [[{ "IsForceUpdateMsgOn": true, "BundleVersionCode": 27, "BuildVersionName": "2.1.0" }]]
restart()
await_hangar()
assert(shows "UPDATE REQUIRED" and shows "1.0.0" and shows "2.1.0" and shows "27")
tap "UPDATE"
background(true)
wait(1)
background(false)
wait(1)
assert(shows "UPDATE REQUIRED", "coming back from the store must not close the prompt")

require("lib.errors").assert_none()
