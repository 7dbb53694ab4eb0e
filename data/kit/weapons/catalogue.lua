-- The missiles that the player can own, in the order of the shop. A speed is in units a second, and `turn`
-- in degrees a second. Each short-range type has a super missile to go with it.
local catalogue = {
  short = {
    { name = "Raytheon AIM-9X", damage = 100, speed = 420, turn = 130, price = 0, refill = 20, stock = 300 },
    { name = "MBDA MICA IR", damage = 150, speed = 480, turn = 150, price = 15000, refill = 35 },
    { name = "Vympel R-74M", damage = 220, speed = 540, turn = 170, price = 40000, refill = 55 },
    { name = "AAM-5B", damage = 320, speed = 620, turn = 200, price = 90000, refill = 80 },
  },
  long = {
    { name = "Sidewinder", damage = 100, speed = 480, turn = 130, price = 0, refill = 30, stock = 100 },
    { name = "AIM-132", damage = 160, speed = 540, turn = 150, price = 20000, refill = 50 },
    { name = "I-Derby ER", damage = 240, speed = 620, turn = 170, price = 55000, refill = 75 },
    { name = "Meteor", damage = 350, speed = 720, turn = 200, price = 120000, refill = 110 },
  },
}

-- The templates "weapons/Short1" to "Short4", "Long1"... or "Super1"..., as a mission's manager lists them.
function catalogue.templates(family)
  local list = {}
  for i = 1, #catalogue.short do list[i] = template(("weapons/%s%d"):format(family, i)) end
  return list
end

-- The names of the `Missiles_Data` assets of "short" or "long".
function catalogue.assets(range)
  local list = {}
  for i, missile in ipairs(catalogue[range]) do list[i] = missile.name end
  return list
end

return catalogue
