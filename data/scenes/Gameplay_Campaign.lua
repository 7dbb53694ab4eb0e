local series = require "kit/mission/series"

return series.scene(require "levels/campaign", {
  name = "Gameplay_Campaign",
  on_success = call("/Game", "GameManager.OnMissionPassed"),
})
