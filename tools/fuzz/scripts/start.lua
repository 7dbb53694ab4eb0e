-- Starts the game on whatever profile it is given: through the splash into the hangar (or the training
-- flight, where the profile leads a new pilot), then into the first mission for a few seconds. A damaged
-- profile may lose progress, never the way in.
local HANGAR = "Hangar_Aircraft_Carrier"

wait_until(function()
  if exists "Consent Form" then tap "Allow ads" end
  if exists "Ad Page" then tap "Close Ad" end
  return scene() == HANGAR or scene() == "Tutorial"
end, 30)
wait(1)
launch(0, 1)
fly(3)
print("errors logged: " .. #errors())
for _, error in ipairs(errors()) do print("error: " .. error) end
