local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function east(dx, dz) return world.on_water("Pacific", 3, dx, dz) end
local function north(dx, dz) return world.on_water("Pacific", 2, dx, dz) end

return {
  name = "Black Gold",
  briefing = "Two rigs off the eastern islands fuel their whole fleet, and a battleship guards them. "
    .. "Burn the rigs, and then sink the tanker fleeing north before it reaches open sea.",
  objective = "DESTROY THE OIL RIGS",
  map = "Pacific", weather = "noon", kind = "SeaAir",
  cash = 12000, xp = 1500,

  start = { 1800, 1500, -2400 }, dive = 20, heading = 40,
  fighters = { life = 3000, cruise = 700, top = 1350 },
  forces = {
    { level.target("Oil Rig", east(-300, -250), { turrets = { "Missile", "Gun" }, life = 700 }),
      level.target("Oil Rig", east(300, 300), { turrets = { "Gun", "Missile" }, life = 700 }),
      level.target("Battleship", east(0, 0), { heading = 150, turrets = { "Gun", "Missile", "Gun", "Missile" },
                                                life = 1200 }),
      on_done = rig.objective "SINK THE TANKER RUNNING NORTH" },
    { level.target("Cargo Ship", north(-200, -300), { to = north(200, 350), speed = 3, life = 1500,
                                                       turrets = { "Gun", "Gun" } }),
      level.fighters { at = { 1200, 1700, 3200 }, { 2, "Hard" }, { 1, "Ultimate" } },
      seconds = 240 },
  },
}
