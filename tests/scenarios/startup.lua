-- The splash reaches the hangar whatever the network and the services do.
local HANGAR = "Hangar_Aircraft_Carrier"
local SERVICES = { "EngineServices", "Firebase", "Attribution", "RemoteConfig", "Ads" }
local first_event, first_error = 1, 1

local function count(name)
  local found = 0
  for _, logged in ipairs(table.move(events(), first_event, #events(), 1, {})) do
    if logged == "v1_" .. name then found = found + 1 end
  end
  return found
end

--- `outcomes` has a P or an F for each of the services.
local function launch_game(online, kind, within_seconds, outcomes)
  first_event, first_error = #events() + 1, #errors() + 1
  network(online)
  trouble("*", kind)
  restart()
  wait(0.1)
  assert(scene() == "Splash")
  wait_until(function()
    if exists "Consent Form" then tap "Allow ads" end
    if exists "Ad Page" then tap "Close Ad" end
    return scene() == HANGAR
  end, within_seconds)
  wait(0.1)
  assert(not get("Loading Screen", "Canvas.enabled"), "the loading screen stayed up")
  assert(count "Game_Launched" == 1)
  assert(count(online and "Internet_On" or "Internet_Off") == 1)
  assert(count("LandingPage_" .. HANGAR) == 1)
  for i, service in ipairs(SERVICES) do
    local outcome = outcomes:sub(i, i) == "P" and "_Pass" or "_Fail"
    assert(count("Startup_" .. service .. outcome) == 1, kind .. ": expected " .. service .. outcome)
  end
end

launch_game(true, "none", 2.5, "PPPPP")
assert(get("StartupJob", "SO_JobHandler.IsAllTasksPassed"))
launch_game(true, "other-thread", 2.5, "PPPPP")
launch_game(true, "stall", 13, "FFFFF")

launch_game(false, "none", 2, "FPFFF")
wait(7)
assert(not get("ReconnectJob", "SO_JobHandler.IsJobInvoked"), "retried without a network")
network(true)
wait_until(function() return get("ReconnectJob", "SO_JobHandler.IsAllTasksPassed") end, 3.5)
assert(get("SO_FirebaseRemoteConfig", "SO_FirebaseRemoteConfig.IsPluginInitialized"))
assert(#errors() == 1 and errors()[1]:find "^Failed to gather consent", errors()[#errors()])

launch_game(true, "fail", 2, "FFFFF")
assert(errors()[first_error]:find "^Could not resolve all Firebase dependencies")
