-- "Ally C17", "Enemy Bomber" and so on. The loss of an ally's fails the mission.
local aircraft = require "kit/units/aircraft"

local KINDS = {
  C17 = { scale = 2.5, size = { 110, 20, 125 }, life = { Ally = 15000, Enemy = 400 } },
  VIP = { scale = 3, size = { 70, 12, 88 }, life = { Ally = 12000, Enemy = 200 } },
  Bomber = { scale = 2.5, size = { 120, 14, 115 }, life = { Ally = 15000, Enemy = 400 } },
}

local transports = {}
for name, kind in pairs(KINDS) do
  for side, life in pairs(kind.life) do
    transports[side .. " " .. name] = aircraft.transport(side, name, kind, life)
  end
end
return transports
