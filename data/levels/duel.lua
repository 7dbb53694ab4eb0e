-- The duel: one level, against the opponent whom the hangar's search has found.
local level = require "kit/level"

local SCORE = "/Duel Score"

return {
  name = "One Vs One", title = "ONE AGAINST ONE",
  score = SCORE,
  levels = {
    {
      name = "Duel",
      briefing = "One rival, one sky, no wingmen. Shoot him down three times before he does the same to you. "
        .. "Each time you go down, you are back in the fight a few seconds later.",
      objective = "SHOOT DOWN YOUR RIVAL THREE TIMES",
      map = "Pacific", weather = "noon", kind = "Air",
      cash = 0, xp = 0,

      start = { 0, 1600, -2600 },
      forces = {
        {
          level.fighters {
            at = { 0, 1700, 1400 }, radius = 900, role = "Rival", every = 4,
            on_kill = {
              call(SCORE, "DuelScore.OpponentShotDown"),
              call("/Objective/Strip", "SetActive", false), call("/Objective/Strip", "SetActive", true),
            },
            { 1, "Hard", "Rafale" }, { 1, "Hard", "Rafale" }, { 1, "Ultimate", "Rafale" },
          },
        },
      },
    },
  },
}
