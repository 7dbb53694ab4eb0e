-- The ten jets that the player can own, in the hangar's order: each is better than the one before.
--
--   life, top and cruising speed (km/h), thrust, agility (how fast the nose answers), shots a second
--   length, span and nozzle (its radius) size the collider, the views and the flames
--   liveries: the first is the one that the jet comes in
--   parts: what moves on its model, beyond elevators and a rudder
local function set(names)
  local result = {}
  for name in names:gmatch "%S+" do result[name] = true end
  return result
end

local jets = {
  { name = "Mirage2000", life = 3000, top = 1400, cruise = 600, thrust = 3.6, agility = 44, shots = 10,
    length = 14.4, span = 9.1, nozzle = 0.55, engines = 1, parts = set "ailerons",
    liveries = { "Azure", "Desert", "Tiger", "Dark" } },
  { name = "F5", life = 3800, top = 1500, cruise = 620, thrust = 3.9, agility = 46, shots = 10,
    length = 14.4, span = 8.1, nozzle = 0.3, engines = 2, parts = set "ailerons flaps",
    liveries = { "Desert", "Ocean", "Tiger", "Crimson" } },
  { name = "F4", life = 4800, top = 1600, cruise = 640, thrust = 4.2, agility = 48, shots = 11,
    length = 17.8, span = 11.7, nozzle = 0.52, engines = 2, parts = set "ailerons flaps",
    liveries = { "Jungle", "Slate", "Desert", "Royal" } },
  { name = "F16", life = 5800, top = 1750, cruise = 670, thrust = 4.6, agility = 51, shots = 12,
    length = 15, span = 9.5, nozzle = 0.6, engines = 1, parts = set "ailerons",
    liveries = { "Slate", "Arctic", "Desert", "Crimson" } },
  { name = "J20", life = 7000, top = 1900, cruise = 700, thrust = 5, agility = 53, shots = 12,
    length = 20.4, span = 13, nozzle = 0.58, engines = 2, parts = set "ailerons flaps slats twin_fins bay",
    liveries = { "Gray", "Arctic", "Dark", "Digital" } },
  { name = "Rafale", life = 8200, top = 2000, cruise = 720, thrust = 5.4, agility = 56, shots = 13,
    length = 15.3, span = 10.8, nozzle = 0.45, engines = 2, parts = set "ailerons",
    liveries = { "Storm", "Tiger", "Arctic", "Dark" } },
  { name = "F18", life = 9500, top = 2100, cruise = 740, thrust = 5.8, agility = 58, shots = 14,
    length = 17.1, span = 11.4, nozzle = 0.42, engines = 2, parts = set "ailerons flaps slats twin_fins",
    liveries = { "Camouflage", "Gray", "Dark", "Royal" } },
  { name = "Mig29", life = 11000, top = 2250, cruise = 770, thrust = 6.2, agility = 61, shots = 14,
    length = 17.3, span = 11.4, nozzle = 0.52, engines = 2, parts = set "ailerons flaps twin_fins",
    liveries = { "Digital", "Jungle", "Arctic", "Crimson" } },
  { name = "F22", life = 13000, top = 2400, cruise = 800, thrust = 6.8, agility = 65, shots = 15,
    length = 18.9, span = 13.6, nozzle = 0.48, engines = 2, parts = set "ailerons flaps slats twin_fins bay",
    liveries = { "Camouflage", "Desert", "Arctic", "Dark" } },
  { name = "F35", life = 15000, top = 2500, cruise = 830, thrust = 7.4, agility = 70, shots = 16,
    length = 15.7, span = 10.7, nozzle = 0.64, engines = 1, parts = set "flaps slats twin_fins bay",
    liveries = { "Gray", "Light", "Dark", "Desert" } },
}

for _, jet in ipairs(jets) do
  jets[jet.name] = jet
  -- Worn by the jet wherever it is shown; the hangar copies the chosen skin over it.
  jet.skin_material = jet.name .. " Skin"
end

return jets
