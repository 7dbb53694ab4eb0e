-- Our other games, which the promotion buttons show. The remote settings pick one for each place by its
-- number here; the first entry of `InhouseAdsData` stands in wherever a number is unusable.
local GAMES = {
  { "SkyHarbor", "SKY HARBOR", "Build the busiest airport on the coast.", "sky_harbor" },
  { "TideRunners", "TIDE RUNNERS", "Race speedboats through storm and surf.", "tide_runners" },
  { "IronOrchard", "IRON ORCHARD", "Grow a farm that robots tend.", "iron_orchard" },
}

local function store(name) return "https://play.google.com/store/apps/details?id=games.zelmar." .. name:lower() end

local made, entries, listed = {}, {}, {}
for n, game in ipairs(GAMES) do
  local name, title, description, picture = table.unpack(game)
  local fields = { Name = name, Title = title, Description = description, URL = store(name),
                   Icon = "promotion/" .. picture }
  made[n] = SO_InHouseAd("Promotion " .. name)(fields)
  entries[n], listed[n] = fields, "Promotion " .. name
end
made[#made + 1] = DB_InHouseAds "DB_InHouseAds" { InhouseAdsData = entries, SoInhouseAds = listed }
return made
