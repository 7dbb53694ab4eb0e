-- Tense and martial, in C minor: restless strings over war drums, with low horns that climb.
local s = require "sounds/kit/synth"
local band = require "sounds/kit/band"
local score = require("sounds/kit/score").new(120)

local Cm, Ab, Fm, G = "C3 G3 Eb4", "Ab2 Eb3 C4", "F2 C3 Ab3", "G2 D3 B3"
local Eb, Bb = "Eb3 G3 Bb3", "Bb2 F3 D4"
local harmony = {
  Cm, Cm, Ab, Ab, Cm, Cm, Fm, G,
  Cm, Cm, Ab, Bb, Cm, Eb, Fm, G,
  Ab, Bb, Cm, Eb, Ab, Fm, G, G,
}

local approach = [[
  C4:10 D4:2 Eb4:4 | G4:12 Eb4:4 | Ab4:6 G4:2 Eb4:8 | F4:12 D4:4 |
  C4:6 Eb4:2 G4:8 | Bb4:10 G4:2 Bb4:4 | C5:6 Bb4:2 Ab4:8 | G4:8 B4 ]]
local attack = [[
  C5+Ab4:6 C5+Ab4 Eb5+C5:4 | D5+Bb4:6 Bb4+F4 F5+D5:4 | G5+Eb5:12 F5+D5:2 Eb5+C5 | Eb5+Bb4:8 Bb4+G4 |
  C5+Ab4:6 Eb5+C5 Ab5+Eb5:4 | F5+C5:10 Eb5+C5:2 C5+Ab4:4 | D5+B4:16 | B4+G4:12 ]]

return {
  length = score:bars(24), loop = true, level = -13,
  {
    effects = { s.highpass(110), s.reverb(2.3, 0.38) },
    { score:figure(band.staccato, harmony, "4114114121141132", 0), level = -20, pan = -0.2 },
    { score:chords(band.strings, harmony), level = -25 },
    {
      level = -27, pan = 0.4, effects = { s.echo(3 * score.step, 0.35) },
      score:from(9, score:figure(band.pluck, { table.unpack(harmony, 9) }, "4..5..4.3..2..3.", 1)),
    },
    {
      level = -16,
      score:figure(band.brass, { table.unpack(harmony, 1, 8) }, "1-.1-...........", 0),
      score:from(9, score:melody(band.brass, approach)),
      score:from(17, score:melody(band.brass, attack), 0.85),
    },
  },
  { score:figure(band.bass, harmony, "1-.1-.1-1-.1-.1-", -1), level = -20, effects = { s.lowpass(900) } },
  {
    level = -14, effects = { s.reverb(1.5, 0.25) },
    score:beat(band.low_tom, "X..x..x.X.......X..x..x.X...o.x.", 24),
    score:beat(band.high_tom, "..........o.x.o...........xo.o.o", 24),
    score:from(9, score:beat(band.kick, "x.......x.......", 16)),
    score:from(9, score:beat(band.snare, "....X..o.o..X.oo", 16), 1.3),
    score:beat(band.hat, "xoXo", 24),
    score:from(8, band.swell(score:bars(1))), score:from(16, band.swell(score:bars(1))),
    score:from(24, band.swell(score:bars(1))),
    band.crash, score:from(9, band.crash), score:from(17, band.crash), score:from(21, band.crash),
  },
}
