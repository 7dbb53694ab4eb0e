-- The survival mode's texts and its table of waves, from levels/survival.lua.
local survival = require "levels/survival"

local rows = {}
for i, wave in ipairs(survival.waves) do
  rows[i] = {
    enemyJetHP = wave.life, enemyJetCruisingSpeed = wave.cruise, enemyJetMaxSpeed = wave.top,
    cashPerKill = wave.cash, xpPerKill = wave.xp,
  }
end

return SurvivalProperties "Survival" {
  survival_level_name = survival.name, description = survival.briefing, wave = rows,
}
