-- Every jet in every role and difficulty, named like "Enemy Hard Mig29". A recycled fighter keeps much of its
-- first difficulty, so difficulties never share a template. The levels that give their fighters a life and
-- speeds of their own have variants with them, like "Enemy Hard Mig29 at 900 560 950 70".
local aircraft = require "kit/units/aircraft"
local level = require "kit/level"

local fighters = {}
for role in pairs(aircraft.ROLES) do
  for _, difficulty in ipairs(aircraft.DIFFICULTIES) do
    for jet in pairs(aircraft.JETS) do
      fighters[("%s %s %s"):format(role, difficulty, jet)] = aircraft.fighter(role, difficulty, jet)
    end
  end
end
local variants = level.fighter_variants { require "levels/campaign", require "levels/sea_offensive" }
for name, made in pairs(variants) do
  fighters[name] = aircraft.fighter(made.role, made.difficulty, made.jet) {
    AIFighterLifeSystem { lifeMax = made.life, collideLossPercent = made.collide },
    AIFighterFlightSystem {
      _jetLevels = { [made.difficulty] = { FlightCruisingSpeed = made.cruise, FlightMaxSpeed = made.top } },
    },
  }
end
return fighters
