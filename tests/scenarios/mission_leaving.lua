-- However and whenever a mission is left, the next one is sound; and idling wins nothing.
local function stray() call("Fighter", "PlayerHandler.Teleport", { 6200, 1700, 0 }, { 0, 90, 0 }) end

local moments = {
  briefing = function() launch(0, 2, "briefing") wait(3) end,
  roll = function() tap "Evade Button" wait(0.3) end,
  salvo = function() wait(8) tap "Multi Button" wait(1.6) end,
  death = function() call("Fighter", "FighterLifeSystem.DestroyJet") wait(1) end,
  pause = function() tap "Pause Button" wait(0.5) end,
  reset = function() stray() wait_until(function() return exists "Reset Panel" end, 11) end,
  win = function() call("MissionManager", "MissionManager.MissileSuccess") wait(1) end,
  result = function() call("MissionManager", "MissionManager.MissileSuccess") wait(6) end,
}

for _, name in ipairs { "briefing", "roll", "salvo", "death", "pause", "reset", "win", "result" } do
  launch(0, 2)
  moments[name]()
  local cash = pref "cash"
  -- Gone by the next frame, with whatever was still to come.
  call("MissionManager", "MissionManager.ReloadCurrentScene")
  wait(0.1)
  launch(0, 2)
  wait(1)
  local from = position "Fighter"
  wait(4)
  assert(math.abs(position("Fighter").z - from.z - 200) < 4, name .. ": the jet does not cruise")
  assert(not exists "Pass Panel" and not exists "Fail Panel" and pref "cash" == cash,
         name .. ": a result came late")
  assert(get("Roar", "AudioSource.isPlaying") and #errors() == 0, name .. ": " .. tostring(errors()[1]))
end

-- Leaving the area puts the player back in an early level, and fails a later one.
launch(0, 1)
local start = position "Fighter"
stray()
wait_until(function() return exists "Reset Panel" end, 11)
wait(2)
assert(math.abs(position("Fighter").z - start.z) < 100 and not exists "Reset Panel")
set_pref("SelectedMission", 5)
stray()
wait_until(function() return exists "Fail Panel" end, 14)

for level = 1, 3 do
  launch(0, level)
  local deadline = clock() + 240
  repeat wait(1) until exists "Fail Panel" or exists "Pass Panel" or clock() > deadline
  assert(not exists "Pass Panel", "level " .. level .. " passed by itself")
end

require("lib.errors").assert_none()
