-- The campaign's levels, in the order in which they are flown.
local FILES = {
  "first_flight", "border_patrol", "desert_hammer", "tanker_shepherd", "reef_patrol", "bomber_stream",
  "white_out", "oil_fire", "hold_the_line", "ace_high", "fjord_freighter", "blackout", "sandstorm_couriers",
  "iron_duke", "frozen_garrison", "island_courier", "early_warning", "gulf_submarines", "bomber_wall",
  "northern_lights", "carrier_hunt", "night_airlift", "rotor_storm", "downs_duel", "black_gold",
  "frozen_convoy", "valley_fortress", "desert_forge", "last_escort", "final_storm",
}

local levels = {}
for number, file in ipairs(FILES) do
  levels[number] = require(("levels/campaign/%02d_%s"):format(number, file))
end
return { name = "Campaign", title = "CAMPAIGN MISSION", levels = levels }
