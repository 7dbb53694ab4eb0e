local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function flat(n, dx, dz) return world.on_flat("Europe", n, dx, dz) end

local function station(n)
  return {
    level.target("Radar Tower", flat(n, 0, 0)),
    level.targets("Gun Turret", { flat(n, 200, -160), flat(n, -200, -160) }),
  }
end

return {
  name = "Early Warning",
  briefing = "Our bombers cross the valley at dawn, and three radar posts stand in their way. "
    .. "You have four minutes to knock them all out, and their guns will be waiting.",
  objective = "KNOCK OUT THE THREE RADAR POSTS",
  map = "Europe", weather = "morning", kind = "Ground",
  cash = 8800, xp = 1100,

  start = { 1900, 1500, -4400 },
  fighters = { life = 3300, cruise = 640, top = 1200 },
  forces = {
    { station(4), station(1), station(2), seconds = 240,
      on_done = rig.objective "CLEAR THE SKY FOR THE BOMBERS" },
    { level.fighters { at = { -600, 1800, 1800 }, { 2, "Hard" }, { 2, "Hard", "Rafale" } } },
    allies = { level.flock("Jets", { -1500, 2200, -3200 }) },
  },
}
