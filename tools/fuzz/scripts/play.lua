-- Plays as a player would, and prints a mark as each piece of progress is made; the harness kills the
-- game at a random moment and checks the marks against what is stored.
local enter_hangar = require("lib.hangar").enter

enter_hangar(30)
if (pref "SRmissile1bought" or 0) == 0 then
  tap "Armoury"
  wait(0.5)
  tap "Short 2/Card/Locked/Buy"
  tap "Missile Confirmation/Window/Confirm"
  assert(pref "SRmissile1bought" == 1, "the purchase was not made")
  print "mark bought"
  wait(0.3)
  tap "Purchase Success/Notice/Window/Body/OK"
  tap "Armoury Panel/Back"
end

for level = 1, 30 do
  launch(0, level)
  call("MissionManager", "MissionManager.MissileSuccess")
  wait_until(function() return pref(("Level%dUnlocked"):format(level + 1)) == 1 end, 5)
  print("mark passed " .. level)
  wait_until(function() return exists "Pass Panel" end, 5)
end
