local s = require "sounds/kit/synth"
local band = require "sounds/kit/band"
local score = require("sounds/kit/score").new(84)

return {
  tail = 1.5, level = -14, effects = { s.reverb(2.8, 0.4) },
  { score:melody(band.brass, "A4:3 F4:1 G4:2 D4 E4 C#4 D4:10"), level = -17, effects = { s.lowpass(1600) } },
  { score:melody(band.strings, "D3+F3+A3:4 D3+G3+Bb3 A2+E3+A3 D3+F3+A3:10"), level = -19 },
  { score:melody(band.bass, "D2:4 G1 A1 D2:9"), level = -23, effects = { s.lowpass(400) } },
  { score:beat(band.low_tom, "X.......o.ooX..."), level = -17 },
}
