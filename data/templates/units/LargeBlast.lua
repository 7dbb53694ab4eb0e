-- The end of a ship or a large building.
local effects = require "kit/effects"

return object "Large Blast" {
  Effect {},
  AudioSource { clip = "explosions/large", spatialBlend = 1, minDistance = 1500, maxDistance = 20000 },
  object "Plume" { rotation = { -90, 0, 0 }, effects.ground_blast(190) },
}
