local level = require "kit/level"
local rig = require "kit/mission/rig"

-- The carrier that the player takes off from: the mode's take-off point lies just off its bow.
local CARRIER = { 0, 0, -3600 }

return {
  name = "Launch Stations",
  briefing = "Bombers are inbound for the fleet and you are the only jet on the catapult. Get airborne, turn them "
    .. "back before they reach the carrier, and keep her afloat.",
  objective = "STOP THE BOMBERS",
  map = "Sea", weather = "noon", kind = "SeaAir",
  cash = 4500, xp = 450,

  fighters = { life = 150, cruise = 490, top = 820 },
  forces = {
    {
      level.intercept("Bomber", { { -900, 1300, 3800 }, { -400, 1100, 500 }, { 0, 900, -3300 } }),
      level.intercept("Bomber", { { 900, 1400, 4200 }, { 500, 1200, 900 }, { 0, 950, -3300 } }),
      on_done = rig.objective "SHOOT DOWN THEIR ESCORT",
    },
    { level.fighters { at = { 0, 1500, 1500 }, raiders = true, { 2, "Medium", "Mig29" }, { 2, "Medium", "F4" } } },
  },
  -- The fleet is there from the start, for the player to take off from.
  scenery = {
    level.protect("Carrier", CARRIER, { life = 60000 }).body,
    level.friend("Destroyer", { -500, 0, -3900 }, { turrets = { "Gun", "Missile" } }).body,
    level.friend("Destroyer", { 520, 0, -3300 }, { heading = 5, turrets = { "Gun", "Missile" } }).body,
  },
}
