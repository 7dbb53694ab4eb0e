local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function camp(dx, dz) return world.on_flat("Snow", 1, dx, dz) end

return {
  name = "Frozen Garrison",
  briefing = "An armoured column is leaving the garrison in the snowfields. Stop the column before it "
    .. "reaches the pass, then level the base. If you go down, you will be sent back in from the south.",
  objective = "STOP THE ARMOURED COLUMN",
  map = "Snow", weather = "morning", kind = "GroundAir",
  cash = 8000, xp = 1000,

  start = { -500, 1400, -3600 }, dive = 17,
  checkpoint = { -500, 1500, -3000 },
  fighters = { life = 3000, cruise = 620, top = 1150 },
  forces = {
    { level.convoy({ "Tank", "Tank", "Truck", "Tank", "Truck" }, camp(-350, -300), camp(400, 250), { speed = 5 }),
      level.optional(level.targets("Gun Turret", { camp(-420, 150), camp(300, -380) })),
      on_done = rig.objective "DESTROY THE GARRISON" },
    { level.target("Army Base", camp(0, 0), {
        heading = 40, guarded = true, guards = { { "Missile", 300, 0 }, { "Missile", -300, 0 }, { "Gun", 0, 320 } },
      }),
      on_done = rig.objective "THEIR FIGHTERS HAVE SCRAMBLED" },
    { level.fighters { at = { -1500, 1700, 2200 }, { 2, "Hard" }, { 2, "Hard" } } },
  },
}
