-- zelmar-drive --data fixtures/flight
-- The jet goes the way it is told under each scheme, by touch and by keys.
local function flight(field) return get("Fighter", "FighterFlightSystem." .. field) end

local function choose(scheme, number)
  set_pref("SelectedControls", number)
  for _, name in ipairs { "Joystick", "TouchPad", "Gyro" } do
    call("/Controls/" .. name, "SetActive", name == scheme)
  end
end

-- Steers for half a second from level flight, and checks where that leads.
local function check(what, steer, x, y)
  call("Fighter", "PlayerHandler.ResetFnc")
  steer(x, y)
  wait(1)
  local at = position "Fighter"
  local across, up = at.x, at.y - 1500
  local along, stray = across * x + up * y, math.abs(across * y + up * x)
  assert(along > 8 and stray < along / 2, ("%s (%d, %d) led to (%.1f, %.1f)"):format(what, x, y, across, up))
end

local function by_keys(x, y)
  local name = ({ [-1] = "LeftArrow", [1] = "RightArrow" })[x] or (y > 0 and "UpArrow" or "DownArrow")
  key(name, true)
  wait(0.5)
  key(name, false)
end

local function dragging(control, pixels_each_frame)
  return function(x, y)
    press(control)
    for _ = 1, 30 do drag(control, x * pixels_each_frame, y * pixels_each_frame) end
    release(control)
  end
end

local function tilting(x, y)
  tilt(x * 0.6, -y * 0.6, -0.8)
  wait(0.5)
  tilt(0, 0, -1)
end

tilt(0, 0, -1)
wait(0.1)
for number, scheme in ipairs { { "Joystick", dragging("Joystick", 12) },
                               { "TouchPad", dragging("TouchPad", 12) },
                               { "Gyro", tilting } } do
  choose(scheme[1], number - 1)
  for _, way in ipairs { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } } do
    check(scheme[1] .. " by touch", scheme[2], way[1], way[2])
    check(scheme[1] .. " by keys", by_keys, way[1], way[2])
  end
end
choose("TouchPad", 1)

local function speed_change(hold)
  local before = flight "speed"
  hold(true)
  wait(1)
  hold(false)
  return flight "speed" - before
end
local function holding_key(name) return function(down) key(name, down) end end
local function holding(button) return function(down) (down and press or release)(button) end end

assert(speed_change(holding_key "W") > 200 and speed_change(holding "Throttle Button") > 200)
assert(speed_change(holding_key "S") < -200 and speed_change(holding "Brake Button") < -200)

-- One finger steers while another holds a button.
call("Fighter", "PlayerHandler.ResetFnc")
press "Gun Button"
dragging("TouchPad", 12)(1, 0)
assert(get("Fighter", "FighterHardwareInputSystem.fire") and position("Fighter").x > 0)
release "Gun Button"

-- Out of that bank, the evasive roll turns a further quarter circle to the right.
local heading = get("Fighter", "rotation").y
tap "Evade Button"
wait(2)
local turned = (get("Fighter", "rotation").y - heading) % 360
assert(turned > 85 and turned < 100, "the roll turned the jet by " .. turned)

require("lib.errors").assert_none()
