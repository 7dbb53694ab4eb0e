local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Picket Line",
  briefing = "Two enemy supply ships are running for the coast with fuel for their fleet. Nothing guards them "
    .. "yet: lock on and sink them both before their fighters wake up.",
  objective = "SINK THE SUPPLY SHIPS",
  map = "Sea", weather = "morning", kind = "Sea",
  cash = 3000, xp = 300,

  start = { -600, 1300, -4200 }, dive = 18,
  heading = 10,
  fighters = { life = 100, cruise = 480, top = 800 },
  forces = {
    {
      level.convoy({ "Cargo Ship", "Cargo Ship" }, { -300, 0, -800 }, { 200, 0, 3200 }, { speed = 7 }),
      on_done = rig.objective "SHOOT DOWN THE PATROL",
    },
    { level.fighters { at = { 800, 1500, 2400 }, { 2, "Easy", "F4" } } },
  },
}
