local level = require "kit/level"
local rig = require "kit/mission/rig"

local function orbit(x, z, height) return level.circle({ x, height, z }, 1000, 8) end

return {
  name = "Sandstorm Couriers",
  briefing = "Their generals are flying out under the cover of the dust: two transports and a VIP jet. "
    .. "They will be out of reach in four minutes. Let none of them land.",
  objective = "SHOOT DOWN THE TRANSPORTS",
  map = "Africa", weather = "desert",
  cash = 7200, xp = 900,

  start = { 0, 1700, -3200 },
  fighters = { life = 2800, cruise = 620, top = 1150 },
  forces = {
    {
      level.intercept("C17", orbit(-900, -600, 1800), { life = 2500 }),
      level.intercept("C17", orbit(1000, 600, 2000), { life = 2500 }),
      level.fighters { at = { 0, 2100, -200 }, { 2, "Hard" } },
      seconds = 240,
      on_done = rig.objective "THE VIP JET IS BREAKING FOR THE BORDER",
    },
    { level.intercept("VIP", orbit(-200, 1800, 2200), { life = 2000 }), seconds = 120 },
  },
}
