local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Duel over the Downs",
  briefing = "Their best squadron has come to take back the sky over the downs, wave after wave. "
    .. "Your wing is with you. If you go down, you climb back in from the coast.",
  objective = "HOLD THE SKY OVER THE DOWNS",
  map = "England", weather = "sunset",
  cash = 11600, xp = 1450,

  start = { 0, 1800, -3000 },
  checkpoint = { -1200, 1900, -2800 },
  fighters = { life = 3000, cruise = 700, top = 1350 },
  wingmen = { life = 6000, cruise = 700, top = 1350 },
  forces = {
    { level.fighters { at = { 0, 1900, -600 }, radius = 1000, patrol = "InValidBattleArea",
                       { 2, "Hard" }, { 2, "Hard", "Rafale" }, { 1, "Ultimate" }, { 2, "Ultimate", "F22" } } },
    allies = { level.wingmen { at = { -300, 1800, -1600 }, { 2, "Medium", "F18" } } },
  },
}
