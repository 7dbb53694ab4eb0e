local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function flat(n, dx, dz) return world.on_flat("Snow", n, dx, dz) end

return {
  name = "Northern Lights",
  briefing = "Under the aurora they have finished their super weapon. Its shield holds while its six guns "
    .. "stand. Knock them out, and the weapon is yours. Fall, and you are back in from the south.",
  objective = "SILENCE THE GUNS AROUND THE WEAPON",
  map = "Snow", weather = "night", kind = "GroundAir",
  cash = 10000, xp = 1250,

  start = { 0, 1500, -4000 },
  checkpoint = { 0, 1600, -3300 },
  fighters = { life = 3800, cruise = 660, top = 1250 },
  forces = {
    { level.fighters { at = { -800, 1700, -1500 }, { 2, "Hard" }, { 2, "Hard" } },
      on_done = rig.objective "DESTROY THE SUPER WEAPON" },
    { level.boss("Super Weapon", flat(1, 0, 0), {
        heading = 180, guarded = true,
        guards = {
          { "Missile", 380, 0 }, { "Missile", -380, 0 }, { "Gun", 200, 330 }, { "Gun", -200, 330 },
          { "Gun", 200, -330 }, { "Gun", -200, -330 },
        },
      }) },
  },
}
