-- zelmar-drive --player-only
-- The training flight in each scheme, by keyboard and mouse, by tilt and by touch; and the ways out of it.
local shows = require("lib.screen").shows
local function publish(json)
  local file <close> = assert(io.open(profile_file "remote-config.json", "w"))
  file:write(json)
end
local function step() return get("Game", "TutorialManager._tutorialStepIndex") end
local function roll() return get("Fighter", "FighterHardwareInputSystem.RollInput") end
local function count(name)
  local n = 0
  for _, event in ipairs(events()) do
    if event:sub(-#name) == name then n = n + 1 end
  end
  return n
end
local function speed()
  for _, text in ipairs(texts()) do
    local shown = text:match "^(%d+) km/h$"
    if shown then return tonumber(shown) end
  end
end
local function hold(name, seconds)
  key(name, true)
  wait(seconds)
  key(name, false)
end
-- An interstitial may cover the game, at a pause or a start; it is closed as soon as it allows.
local function ad_showing() return shows "An advertisement would play here." end
local function close_any_ad()
  local deadline = clock() + 3
  while not ad_showing() and clock() < deadline do wait(0.25) end
  if not ad_showing() then return end
  wait_until(function() return exists "Close Ad" end, 15)
  tap "Close Ad"
  wait_until(function() return not ad_showing() end, 5)
end
local function pause_with(press)
  press()
  close_any_ad()
end
local function to_the_choice()
  wait_until(function() return scene() == "Tutorial" end, 30)
  close_any_ad()
  wait_until(function() return exists "Choice" end, 30)
end

-- Without the guided choice of a jet, a first start goes straight to the training flight.
publish '{"IsSelectJetForTutorial": false}'
wait_until(function() return scene() == "Tutorial" end, 30)
wait_until(function() return exists "Consent Form" end, 10)
tap "Allow ads"
to_the_choice()

-- Keyboard and mouse, with the stick. The arrows steer nothing until the steering step.
hold("LeftArrow", 0.5)
assert(roll() == 0, "the jet steered before its step")
tap "Use Joystick"
key("Return", true) key("Return", false)
wait(1)
assert(pref "SelectedControls" == 0 and exists "Steer Card Joystick" and exists "Joystick" and not exists "TouchPad")
key("LeftArrow", true)
wait(0.5)
assert(roll() ~= 0, "the arrows do not steer")
key("LeftArrow", false)
key("Return", true) key("Return", false)
wait(1)
assert(exists "Throttle Card" and exists "Throttle Button" and not exists "Gun Button")
local cruise = speed()
hold("W", 2)
assert(speed() > cruise + 20, "W does not boost")
key("Return", true) key("Return", false)
wait(1)
assert(exists "Rings Card" and exists "Ring 1")

-- A restart begins the training afresh, with steering shut again.
pause_with(function() key("Escape", true) key("Escape", false) end)
tap "Restart"
to_the_choice()
assert(step() == 0 and count "Tutorial_Restarted" == 1)
hold("LeftArrow", 0.5)
assert(roll() == 0, "a restart left the steering open")

-- Tilt: the first tilt is the steering lesson learnt.
tap "Use Tilt"
tap "Confirm"
wait(1)
assert(exists "Steer Card Gyro" and step() == 1)
tilt(0.4, 0, -1)
wait(1.5)
assert(step() == 2 and exists "Throttle Card", "the tilt did not move the lesson on")
tilt(0, 0, -1)

-- Home from the pause screen ends the training, as played.
pause_with(function() tap "Pause Button" end)
tap "Home"
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 30)
assert(pref "TutorialPlayed" == 1 and count "Tutorial_Skipped" == 1)

-- Touch, and a skip for an ad, which passes the training at once.
restart()
to_the_choice()
tap "Use TouchPad"
tap "Confirm"
wait(2)
tap "Skip"
wait_until(function() return exists "Close Ad" end, 10)
wait(6)
tap "Close Ad"
wait_until(function() return exists "Pass Panel" end, 5)
assert(count "Tutorial_SkippedViaAd" == 1 and not exists "Steer Card TouchPad" and not exists "Gunner")
tap "Next"
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 30)
require("lib.errors").assert_none()
