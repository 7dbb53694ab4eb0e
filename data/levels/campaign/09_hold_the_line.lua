local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function camp(dx, dz) return world.on_flat("England", 1, dx, dz) end

return {
  name = "Hold the Line",
  briefing = "Our forward base in the farmland is the only thing between their army and the coast. "
    .. "Their strike jets will go for it, not for you. Lose the base and we lose the war.",
  objective = "DEFEND THE FORWARD BASE",
  map = "England", weather = "sunset", kind = "GroundAir",
  cash = 5600, xp = 700,

  start = { -300, 1500, -2200 },
  fighters = { life = 1200, cruise = 580, top = 1000 },
  forces = {
    { level.fighters { at = { 1400, 1500, 1900 }, raiders = "ground", every = 3,
                       { 3, "Medium" }, { 3, "Medium", "F18" } },
      on_done = rig.objective "STOP THEIR LAST WAVE" },
    { level.fighters { at = { -1900, 1600, 2200 }, raiders = "ground", { 2, "Hard" } } },
    allies = {
      level.protect("Army Base", camp(0, 0), { heading = 20, life = 2500 }),
      level.friend("Gun Turret", camp(250, 260)), level.friend("Gun Turret", camp(-260, 240)),
    },
  },
}
