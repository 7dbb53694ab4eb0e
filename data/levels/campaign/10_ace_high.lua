local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Ace High",
  briefing = "Their top ace is over the islands with his wing. They evade, they turn tighter than you, "
    .. "and they do not miss. Fight as a team. You will rejoin at the eastern reef if you fall.",
  objective = "DEFEAT THE ACE AND HIS WING",
  map = "Pacific", weather = "morning",
  cash = 6000, xp = 750,

  start = { 0, 1800, -3000 },
  checkpoint = { 1500, 1800, -2400 },
  fighters = { life = 2500, cruise = 640, top = 1200 },
  wingmen = { life = 2500, cruise = 640, top = 1200 },
  forces = {
    { level.fighters { at = { 0, 1900, -500 }, radius = 900, { 2, "Hard" }, { 1, "Hard", "F18" }, { 1, "Ultimate" }, { 1, "Ultimate", "F22" } } },
    allies = { level.wingmen { at = { -300, 1800, -1200 }, { 2, "Medium", "F16" } } },
  },
}
