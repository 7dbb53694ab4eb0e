local series = require "kit/mission/series"

return {
  series.assets(require "levels/campaign"),
  series.assets(require "levels/sea_offensive"),
  series.assets(require "levels/duel"),
}
