-- The sea offensive's levels, in the order in which they are flown.
local FILES = {
  "picket_line", "convoy_shield", "burning_rigs", "launch_stations", "wolf_pack", "iron_coast", "night_convoy",
  "atoll_raid", "storm_escort", "steel_fleet", "frozen_strait", "carrier_strike", "black_tide", "last_admiral",
}

local levels = {}
for number, file in ipairs(FILES) do
  levels[number] = require(("levels/sea_offensive/%02d_%s"):format(number, file))
end
-- The fourth level begins low over the fleet's carrier, just off its bow.
return { name = "Sea Offensive", title = "SEA OFFENSIVE", levels = levels, take_off = { { 0, 150, -3250 }, 0 } }
