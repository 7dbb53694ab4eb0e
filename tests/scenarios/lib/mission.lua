-- What the mission scenarios share.
local mission = {}

-- On from a result screen's button into the next flight, past its briefing; the controls are up at once.
function mission.go_on(button)
  tap(button)
  wait_until(function() return exists "Engage" end, 12)
  wait(1)
  tap "Engage"
  wait_until(function() return exists "Controls" end, 0.2)
end

return mission
