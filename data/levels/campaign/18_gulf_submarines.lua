local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function gulf(dx, dz) return world.on_water("Africa", 2, dx, dz) end
local function bay(dx, dz) return world.on_water("Africa", 1, dx, dz) end

return {
  name = "Gulf Submarines",
  briefing = "Submarines have surfaced in the gulf to take on fuel from their tenders. "
    .. "Catch them on the surface before they dive, and sink the tenders in the bay behind them.",
  objective = "SINK THE SUBMARINES",
  map = "Africa", weather = "sunset", kind = "SeaAir",
  cash = 9200, xp = 1150,

  start = { -1800, 1400, -1800 }, dive = 14, heading = -40,
  fighters = { life = 3400, cruise = 660, top = 1250 },
  forces = {
    { level.target("Submarine", gulf(-300, -500), { heading = 60, turrets = { "Gun" } }),
      level.target("Submarine", gulf(400, 100), { heading = 100, turrets = { "Gun" } }),
      level.target("Submarine", gulf(-200, 600), { heading = 20, turrets = { "Missile" } }),
      seconds = 210,
      on_done = rig.objective "SINK THE TENDERS IN THE BAY" },
    { level.convoy({ "Destroyer", "Cargo Ship" }, bay(-250, -300), bay(250, 350),
                   { turrets = { "Missile", "Gun" }, speed = 4 }),
      on_done = rig.objective "SHOOT DOWN THEIR AIR PATROL" },
    { level.fighters { at = { -3800, 1600, -200 }, { 2, "Hard" }, { 1, "Hard", "F18" } } },
  },
}
