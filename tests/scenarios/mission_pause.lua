-- The pause screen stops the fight and its sound, and its settings act.
local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end

local function travel(seconds)
  local from = position "Fighter"
  wait(seconds)
  return distance(from, position "Fighter")
end

local function playing(source) return get(source, "AudioSource.isPlaying") end

local function pause()
  tap "Pause Button"
  wait(0.6)
end

launch(0, 2)
wait(6)
local cruise = travel(1)
assert(cruise > 30 and playing "Roar" and playing "Music")

pause()
assert(travel(2) == 0 and not playing "Roar" and not playing "Music")

tap "Use Joystick"
assert(pref "SelectedControls" == 0 and exists "Joystick" and not exists "TouchPad")
tap "Invert"
assert(pref "InvertControls" == 1 and get("Fighter", "FighterHardwareInputSystem.isInverted"))
drag("Sensitivity", 150, 0)
assert(pref "Sensitivity" > 45)
tap "Vibration"
tap "Camera Shake"
assert(pref "Vibration" == 0 and pref "CameraShake" == 0)

tap "Sound Tab"
drag("Sound Volume", -60, 0)
assert(get("Interface sounds", "AudioSource.volume") < 0.5 and (pref "SoundVolume" or 1) == 1)
tap "Music Switch"
tap "Resume"
assert(pref "Music" == 0 and pref "SoundVolume" < 0.5)
assert(math.abs(travel(1) - cruise) < 1 and playing "Roar" and get("Music", "AudioSource.mute"))

-- Applying a quality goes back to the fight.
pause()
tap "Graphics Tab"
tap "Low"
tap "Apply"
assert(pref "QualityLevel" == 0 and not exists "Pause Panel" and travel(1) > 30)

-- The next run remembers it all.
restart()
launch(0, 2)
wait(6)
assert(exists "Joystick" and get("Fighter", "FighterHardwareInputSystem.isInverted"))
assert(get("Music", "AudioSource.mute") and get("Interface sounds", "AudioSource.volume") < 0.5)
pause()
assert(exists "Invert/On" and not exists "Vibration/On" and not exists "Camera Shake/On")

require("lib.errors").assert_none()
