local duel = require "levels/duel"
local results = require "kit/mission/panels/results"
local series = require "kit/mission/series"

local PANEL = "/Results/Duel Result"

local function score(operation, ...) return call(duel.score, "DuelScore." .. operation, ...) end
local function own(operation) return call(".", operation) end
-- The cockpit comes back with the jet.
local function cockpit_off()
  local calls = {}
  for i, screen in ipairs { "/HUD", "/Controls", "/Notices", "/Objective" } do
    calls[i] = call(screen, "SetActive", false)
  end
  return calls
end
local function result(won) return { score("ShowResult", won), call(PANEL, "SetActive", true) } end

-- No pass handler: a duel stores no level as played.
return series.scene(duel, {
  name = "Gameplay_OneVsOne",
  on_success = result(true),
  on_failure = result(false),
  results = results.duel_panel(),
  fighter = {
    FighterLifeSystem {
      deathEvent = { own "FighterLifeSystem.PlayUnitDieEffect", own "PlayerHandler.PlayDeathSequence",
                     cockpit_off(), score "PlayerShotDown" },
    },
  },
  objects = object "Duel Score" {
    DuelScore {
      killsToWin = 3, lossesToLose = 3, _result = PANEL .. "/Sheet", _txtOpponent = PANEL .. "/Sheet/Opponent",
      _txtTally = "/Objective/Task",
    },
  },
})
