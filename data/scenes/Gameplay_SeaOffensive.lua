local series = require "kit/mission/series"

return series.scene(require "levels/sea_offensive", {
  name = "Gameplay_SeaOffensive",
  on_success = call("/Game", "GameManager.OnSeaOffensiveMissionPassed"),
})
