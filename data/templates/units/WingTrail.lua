local effects = require "kit/effects"

return object "Wing Trail" { TrailLine { recycleTime = 2 }, effects.wing_trail(2, 2) }
