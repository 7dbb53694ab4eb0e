-- zelmar-drive --data fixtures/range
local shows = require("lib.screen").shows

local function jet(field) return get("Fighter", field) end
local function life() return jet "FighterLifeSystem.m_LifeCurrent" end

local function survivors()
  local count = 0
  for _, name in ipairs { "Alpha", "Bravo", "Charlie", "Delta", "Echo" } do
    if exists(name) then count = count + 1 end
  end
  return count
end

local function take_off()
  wait_until(function() return exists "Fighter" end, 10)
  wait(1.5)
end

-- The gun fires, overheats and cools.
take_off()
press "Gun Button"
wait(0.5)
assert(get("Fighter", "FighterMachineGunSystem.m_CurrentHeat") > 0 and exists "Gun Sight")
wait_until(function() return shows "OVERHEAT" end, 20)
release "Gun Button"
wait_until(function() return not jet "FighterMachineGunSystem.m_IfOverHeat" end, 10)

-- One missile destroys the locked target.
restart()
take_off()
wait_until(function() return jet "FighterMissileSystem.isTargetLocked" end, 3)
assert(jet "FighterMissileSystem.target" == "Alpha")
tap "Missile Button"
wait_until(function() return not exists "Alpha" end, 10)
assert(survivors() == 4 and jet "FighterMissileSystem.m_GeneraMissileCurrentNum" == 9999)

-- A salvo takes the other three that are ahead, and a super missile the one that is behind.
tap "Multi Button"
wait_until(function() return survivors() == 1 end, 16)
tap "Super Button"
wait_until(function() return survivors() == 0 end, 25)

-- A missile that is tracking the jet turns onto a flare.
restart()
take_off()
local full = life()
call("/First Threat", "SetActive", true)
wait_until(function() return exists "Missile Alert" end, 2)
wait_until(function() return position("Fighter").z - position("First Threat").z < 300 end, 10)
tap "Flares Button"
wait_until(function() return get("First Threat", "Missile.AttackTarget") ~= "Fighter" end, 1)
wait(6)
assert(life() == full, "the missile hit the jet in spite of the flare")

-- The stocks outlive the run.
restart()
take_off()
assert(jet "FighterMissileSystem._superMissileCurCount" == 2)
assert(jet "FighterFlaresSystem.flaresLeftNum" == 299)

-- Without a flare the missile hits, and the damage shows; the next one is fatal.
call("/First Threat", "SetActive", true)
wait_until(function() return life() < full end, 10)
wait(0.1)
assert(shows(tostring(life())) and exists "Smoking")
assert(get("Main Camera", "BloodScreenEffect.bloodAmount") > 0)
call("/Second Threat", "SetActive", true)
wait_until(function() return exists "Level End" end, 12)
wait_until(function() return not exists "Fighter" end, 4)
require("lib.errors").assert_none()
