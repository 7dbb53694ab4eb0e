-- In the training flight, leaving the area puts the jet back, and no hit shoots the trainee down.
local f = assert(io.open(profile_file "remote-config.json", "w"))
f:write '{"IsSelectJetForTutorial": false}'
f:close()
local function step() return get("Game", "TutorialManager._tutorialStepIndex") end

wait_until(function() return scene() == "Tutorial" end, 30)
wait_until(function() return exists "Consent Form" end, 10)
tap "No ads"
wait_until(function() return exists "Choice" end, 30)
tap "Confirm"
wait(1)
tap "Got It"
wait(1)
tap "Got It"
wait(1)

-- Far outside the area, the jet is brought back rather than the training failed.
local start = position "Fighter"
call("Fighter", "PlayerHandler.Teleport", { 6500, 1700, 0 }, { 0, 90, 0 })
wait_until(function() return exists "Reset Panel" end, 12)
wait_until(function() return not exists "Reset Panel" end, 5)
assert(math.abs(position("Fighter").x) < 6000 and not exists "Fail Panel" and step() == 3)

-- A hit that would down the jet leaves it flying, and the lesson goes on.
call("Fighter", "FighterLifeSystem.DestroyJet")
wait(8)
assert(get("Fighter", "FighterLifeSystem.m_LifeCurrent") > 0 and exists "Fighter" and not exists "Fail Panel")
assert(exists "Rings Card" and step() == 3 and #errors() == 0, errors()[1])
