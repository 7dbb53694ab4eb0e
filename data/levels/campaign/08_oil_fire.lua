local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function gulf(dx, dz) return world.on_water("Africa", 2, dx, dz) end

return {
  name = "Oil Fire",
  briefing = "The enemy pumps his fuel from three rigs out in the gulf. Tonight they burn. "
    .. "Watch the deck guns, and the helicopters that will come to their rescue.",
  objective = "DESTROY THE OIL RIGS",
  map = "Africa", weather = "night", kind = "SeaAir",
  cash = 5200, xp = 650,

  start = { -2600, 1300, -700 }, dive = 19, heading = -55,
  fighters = { life = 900, cruise = 560, top = 950 },
  forces = {
    {
      level.target("Oil Rig", gulf(-400, -300), { turrets = { "Gun" } }),
      level.target("Oil Rig", gulf(350, -150), { turrets = { "Gun", "Missile" } }),
      level.target("Oil Rig", gulf(0, 500), { turrets = { "Missile" } }),
      on_done = rig.objective "SHOOT DOWN THE RESCUE HELICOPTERS",
    },
    { level.convoy({ "Helicopter", "Helicopter", "Helicopter" }, { -4200, 900, 2700 }, { -5300, 900, 500 },
                   { speed = 12 }),
      on_done = rig.objective "THEIR NIGHT FIGHTERS ARE UP" },
    { level.fighters { at = { -3200, 1500, -600 }, { 2, "Medium" }, { 3, "Medium" }, { 2, "Medium", "F18" } } },
  },
}
