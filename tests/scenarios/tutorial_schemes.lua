-- zelmar-drive --player-only
-- The whole training flight flown with the stick and by tilting, each time from the choice to the hangar.
local f = assert(io.open(profile_file "remote-config.json", "w"))
f:write '{"IsSelectJetForTutorial": false}'
f:close()

local first_start = require "lib.first_start"
local SCHEMES = {
  { card = "Use Joystick", control = "Joystick", others = { "TouchPad", "Gyro" } },
  { card = "Use Tilt", control = "Gyro", others = { "TouchPad", "Joystick" } },
}

for i, scheme in ipairs(SCHEMES) do
  if i > 1 then restart() end
  wait_until(function() return scene() == "Tutorial" end, 30)
  if i == 1 then
    wait_until(function() return exists "Consent Form" end, 10)
    tap "No ads"
  end
  wait_until(function() return exists "Choice" end, 30)
  tap(scheme.card)
  tap "Confirm"
  wait(1)
  assert(exists(scheme.control) and not exists(scheme.others[1]) and not exists(scheme.others[2]))

  first_start.fly_training(scheme.card)
  wait_until(function() return exists "Pass Panel" end, 5)
  tap "Next"
  wait_until(function() return scene() == "Hangar_Aircraft_Carrier" end, 30)
end
require("lib.errors").assert_none()
