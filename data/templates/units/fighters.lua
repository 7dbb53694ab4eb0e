-- Every jet in every role and difficulty, named like "Enemy Hard Mig29". A recycled fighter keeps much of its
-- first difficulty, so difficulties never share a template.
local aircraft = require "kit/units/aircraft"

local fighters = {}
for role in pairs(aircraft.ROLES) do
  for _, difficulty in ipairs(aircraft.DIFFICULTIES) do
    for jet in pairs(aircraft.JETS) do
      fighters[("%s %s %s"):format(role, difficulty, jet)] = aircraft.fighter(role, difficulty, jet)
    end
  end
end
return fighters
