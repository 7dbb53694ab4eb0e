-- The campaign's levels, in the order in which they are flown.
local FILES = {
  "first_flight", "border_patrol", "desert_hammer", "tanker_shepherd", "reef_patrol", "bomber_stream",
  "white_out", "oil_fire", "hold_the_line", "ace_high",
}

local levels = {}
for number, file in ipairs(FILES) do
  levels[number] = require(("levels/campaign/%02d_%s"):format(number, file))
end
return { name = "Campaign", title = "CAMPAIGN MISSION", levels = levels }
