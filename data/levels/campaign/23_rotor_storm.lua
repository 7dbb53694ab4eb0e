local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function flat(n, dx, dz) return world.on_flat("Africa", n, dx, dz) end

return {
  name = "Rotor Storm",
  briefing = "Gunships are massing at a desert base to cross the border at noon. Catch the first flight "
    .. "in the air, then wreck the base and its fuel before the rest can take off.",
  objective = "SHOOT DOWN THE GUNSHIPS",
  map = "Africa", weather = "noon", kind = "GroundAir",
  cash = 11200, xp = 1400,

  start = { 2200, 1500, -2800 }, dive = 12,
  fighters = { life = 3000, cruise = 680, top = 1300 },
  forces = {
    { level.convoy({ "Helicopter", "Helicopter", "Helicopter", "Helicopter" }, { 1200, 1000, -800 },
                   { -1800, 1000, 1400 }, { speed = 14, life = 300 }),
      on_done = rig.objective "DESTROY THE GUNSHIP BASE" },
    { level.target("Army Base", flat(2, 0, 0), {
        heading = 60, life = 2000, guarded = true,
        guards = { { "Gun", 300, 0 }, { "Missile", -300, 0 }, { "Gun", 0, -320 } },
      }),
      level.targets("Fuel Tanks", { flat(2, -300, 300), flat(2, 320, 300) }),
      level.targets("Helicopter", { flat(2, 150, -200), flat(2, -150, -200) }),
      on_done = rig.objective "THEIR JETS ARE COMING TO AVENGE IT" },
    { level.fighters { at = { 2600, 1800, 3200 }, { 2, "Hard" }, { 1, "Ultimate" } } },
  },
}
