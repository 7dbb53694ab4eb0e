local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function bay(dx, dz) return world.on_water("Africa", 2, dx, dz) end

return {
  name = "Iron Coast",
  briefing = "A battleship lies at anchor in the bay, shelling our troops on the shore. Her own guns shield her "
    .. "armour: silence every one of them, then send her to the bottom.",
  objective = "SILENCE THE BATTLESHIP'S GUNS",
  map = "Africa", weather = "desert", kind = "GroundSea",
  cash = 5500, xp = 550,

  start = { -900, 1500, -3600 }, dive = 10,
  heading = -40,
  fighters = { life = 200, cruise = 495, top = 840 },
  forces = {
    {
      level.target("Battleship", bay(100, -100),
                   { heading = 60, guarded = true, turrets = { "Gun", "Missile", "Gun", "Gun" } }),
      on_done = rig.objective "SHOOT DOWN THE FIGHTERS FROM THE COAST",
    },
    { level.fighters { at = { -2600, 1600, 3200 }, { 2, "Medium", "F5" }, { 2, "Medium", "Mig29" } } },
  },
}
