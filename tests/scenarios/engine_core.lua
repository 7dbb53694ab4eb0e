-- zelmar-drive --data fixtures/core
local glider = "Glider(Clone)"

local function glide()
  wait(9)
  assert(not exists "Ring lamp" and not exists "Sea lamp", "touched something too early")
  wait(1.2)
  assert(exists(glider .. "/Ring lamp") and not exists "Sea lamp", "missed the ring")
  wait(1.8)
  assert(exists(glider .. "/Sea lamp"), "missed the sea")
  return position(glider)
end

local first = glide()
restart()
local second = glide()
assert(first.x == second.x and first.y == second.y and first.z == second.z, "one seed gave two runs")

assert(get(glider, "Probe.partner") == "Hull")
call(glider .. "/Hull", "name", "Own hull")
assert(get(glider, "Probe.partner") == "Own hull", "the copy points into its template")

local counted = get("Director", "Probe.secondsCounted")
call("Director", "Probe.SetTimeScale", 0)
wait(5)
call("Director", "Probe.SetTimeScale", 1)
wait(2)
assert(get("Director", "Probe.secondsCounted") == counted + 2, "the routine did not sit out the pause")

call("Director", "Probe.LoadAndHold", "Next")
wait(3)
assert(scene() == "Splash" and math.abs(get("Director", "Probe.loadProgress") - 0.9) < 1e-6)
call("Director", "Probe.ReleaseLoad")
wait_until(function() return scene() == "Next" end, 0.1)
assert(exists "Arrived" and not exists "Director")

require("lib.errors").assert_none()
