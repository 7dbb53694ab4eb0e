local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function post(dx, dz) return world.on_flat("Africa", 1, dx, dz) end
local function depot(dx, dz) return world.on_flat("Africa", 2, dx, dz) end

return {
  name = "Desert Hammer",
  briefing = "A radar post is guiding raids across the dunes. Put your nose down and flatten it, "
    .. "then burn the fuel depot behind it.",
  objective = "DESTROY THE RADAR POST",
  map = "Africa", weather = "desert", kind = "Ground",
  cash = 4000, xp = 450,
  chest = "Chest Silver",

  start = { 0, 1300, -4200 }, dive = 13,
  fighters = { life = 200, cruise = 480, top = 800 },
  forces = {
    {
      level.target("Radar Tower", post(0, 100)),
      level.targets("Gun Turret", { post(-320, -200), post(320, -200) }),
      level.target("Missile Turret", post(0, 420)),
      on_done = rig.objective "BURN THE FUEL DEPOT",
    },
    {
      level.targets("Fuel Tanks", { depot(-150, 120), depot(150, 160) }),
      level.target("Hangar", depot(0, -120), { heading = 30 }),
      level.convoy({ "Tank", "Truck", "Truck" }, depot(-150, -320), depot(330, -300), { speed = 4 }),
      on_done = rig.objective "SHOOT DOWN THE FIGHTERS THAT HAVE SCRAMBLED",
    },
    { level.fighters { at = { 600, 1500, 2600 }, { 3, "Easy", "F4" } } },
  },
}
