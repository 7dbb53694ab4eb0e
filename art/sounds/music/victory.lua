local s = require "sounds/kit/synth"
local band = require "sounds/kit/band"
local score = require("sounds/kit/score").new(132)

return {
  tail = 1.5, level = -12, effects = { s.reverb(2.2, 0.35) },
  { score:melody(band.brass, "A4:1 A4 D5:4 A4:2 D5:3 F5:1 E5:2 G5 | F#5+A5:16"), level = -15 },
  { score:melody(band.brass, "-:2 D4+F#4:6 Bb3+F4:4 C4+G4 | D4+A4+D5:16"), level = -18 },
  { score:melody(band.bass, "-:2 D2:6 Bb1:4 C2 | D2:14"), level = -21 },
  { score:from(2, score:melody(band.bell, "D5:1 F#5 A5 D6 F#6 A6:8")), level = -24 },
  {
    level = -16,
    score:beat(band.snare, "xxX...x.X.ooxxxX"), score:beat(band.low_tom, "..X.....X...x..."),
    score:from(2, { band.low_tom, band.kick, band.crash }),
  },
}
