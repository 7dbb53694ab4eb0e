-- zelmar-drive --player-only
-- A new pilot is led from the deck to a first jet, through the training flight by touch, and back aboard.
-- The welcome goes by the keyboard, the rest by touch.
local first_start = require "lib.first_start"
local function step() return get("Game", "TutorialManager._tutorialStepIndex") end
local function guide_step() return get("Guided Selection", "UiTutorialAirplaneSelection._currentStepIndex") end
local function logged(name)
  for _, event in ipairs(events()) do
    if event:find(name, 1, true) then return true end
  end
  return false
end

wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 30)
wait_until(function() return exists "Consent Form" end, 10)
tap "No ads"
wait_until(function() return exists "Settings Dialog" end, 5)
-- The first visit's settings come first, and the welcome after them: neither hides the other.
local function shows(wanted)
  for _, shown in ipairs(texts()) do
    if shown == wanted then return true end
  end
  return false
end
wait(0.5)
-- The guide's first step begins as it is reached, beside the first visit's settings.
assert(exists "Welcome", "the welcome waited for the settings")
tap "Settings Dialog/Window/Header/Close"
wait(0.3)
assert(not exists "Settings Dialog" and not exists "Quit Dialog")

-- The guide: each step waits for its own control, and ignores the others.
wait_until(function() return exists "Welcome" end, 5)
assert(shows "WELCOME ABOARD")
assert(not exists "Armoury" and guide_step() == 0)
assert(not pcall(tap, "Play"), "PLAY can be pressed under the welcome")
-- The welcome's button is also on the keyboard.
key("Return", true)
key("Return", false)
wait(0.2)
assert(guide_step() == 1 and exists "Hand")
tap "Play"
wait(1)
assert(guide_step() == 2 and exists "Jet Selection")
tap "Fly"
wait(1)
assert(guide_step() == 3 and pref "FighterSelectedType" == 0)
-- The guided first choice goes on to the training, not to the missions.
assert(exists "Main Panel" and not exists "Mode Selection")
tap "Guide Button"
wait_until(function() return scene() == "Tutorial" end, 30)

-- The training flight. Nothing steers the jet before its step.
wait_until(function() return exists "Choice" end, 30)
assert(get("Fighter", "FighterHardwareInputSystem.RollInput") == 0)
tap "Use TouchPad"
tap "Confirm"
wait(1)
assert(pref "SelectedControls" == 1 and exists "Steer Card TouchPad" and not exists "Steer Card Joystick")
-- Ads were refused, so the skip has no ad to pay with and the training goes on.
tap "Skip"
wait(0.2)
assert(step() == 1 and not exists "Pass Panel", "the skip passed the training without an ad")
first_start.fly_training()
assert(step() == 9 and pref "TutorialPlayed" == 1 and pref "FirstAppOpen" == 0)
assert(logged "Tutorial_Started" and logged "Tutorial_Passed")
wait_until(function() return exists "Pass Panel" end, 5)
tap "Next"

-- Back on deck the guide has done its work.
wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 30)
wait(2)
assert(exists "Armoury" and not exists "Guide" and exists "Play")
require("lib.errors").assert_none()
