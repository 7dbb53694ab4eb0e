-- zelmar-drive --data fixtures/older_training
-- The older training runs its fixed chain: the choice of controls, six explainers, each four seconds after
-- the one before was closed, and then the enemies.
local EXPLAINERS = { "Maneuver", "Flares", "Bullets", "Missile", "Multi Missile", "Final" }

local function logged(name)
  for _, event in ipairs(events()) do
    if event:find(name, 1, true) then return true end
  end
  return false
end

wait(1.5)
assert(not exists "Control Selection")
wait_until(function() return exists "Control Selection" end, 1)
tap "Joystick"
assert(pref "SelectedControls" == 0)
tap "Confirm"
assert(exists "Joystick Panel" and not exists "Touchpad Panel", "the chosen scheme's controls are not shown")

wait(5.8)
assert(not logged "Tutorial_Started")
wait(0.5)
assert(logged "Tutorial_Started")

for number, name in ipairs(EXPLAINERS) do
  wait(3.7)
  assert(not exists(name), name .. " came too early")
  wait_until(function() return exists(name) end, 0.6)
  assert((number == 6) ~= exists "Dark Panel", "the dark panel goes with each explainer but the last")
  tap("Go On " .. number)
  assert(not exists(name))
end
assert(exists "Enemy Spawner", "the enemies did not come after the last explainer")

call("/Training", "Tutorial.HideAllTutorialPnls")
call("/Training", "Tutorial.ConfirmSelection")
assert(not get("/Training", "Tutorial.controlsSelected"), "a confirmation after the end started the chain again")
require("lib.errors").assert_none()
