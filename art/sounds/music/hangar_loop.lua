-- Proud and unhurried, in D minor: strings and a distant snare, then the horns take the theme.
local s = require "sounds/kit/synth"
local band = require "sounds/kit/band"
local score = require("sounds/kit/score").new(90)

local Dm, Bb, F, C = "D3 A3 F4", "Bb2 F3 D4", "F3 A3 C4", "C3 G3 E4"
local Gm, A = "G2 D3 Bb3", "A2 E3 C#4"
local harmony = { Dm, Bb, F, C, Dm, Bb, Gm, A, Dm, Bb, F, C, Gm, Bb, C, A }

local theme = [[
  D4:6 A4:2 A4:8 | Bb4:4 A4:2 G4 F4:8 | A4:6 C5:2 C5:6 A4:2 | G4:12 E4:2 F4 |
  G4:6 Bb4:2 D5:8 | F5:6 D5:2 Bb4:4 D5 | E5:6 D5:2 C5:4 G4 | A4:14 ]]
local hint = [[
  D5:6 A5:10 | Bb5:4 A5 F5:8 | A5:6 C6:10 | G5:16 | D5:6 A5:10 | F5:4 G5 D5:8 | Bb5:6 G5:10 | E5:8 C#5 ]]

return {
  length = score:bars(16), loop = true, level = -14,
  {
    effects = { s.highpass(90), s.reverb(2.8, 0.45) },
    { score:chords(band.strings, harmony), level = -20 },
    {
      level = -25, pan = -0.3, effects = { s.echo(3 * score.step, 0.4) },
      score:figure(band.pluck, harmony, "1.2.4.2.3.2.4.2.", 1),
    },
    { score:melody(band.bell, hint), level = -22, pan = 0.3 },
    { score:from(9, score:melody(band.brass, theme)), level = -17 },
  },
  { score:figure(band.bass, harmony, "1-----1-1-----1-", -1), level = -22, effects = { s.lowpass(600) } },
  {
    level = -17, effects = { s.reverb(1.6, 0.3) },
    score:beat(band.low_tom, "X.....o.x.......", 16),
    { score:beat(band.snare, "....x..o....x.oo....x..o..oox.xo", 16), gain = 0.6 },
    score:from(9, score:beat(band.kick, "x.......x.o.....", 8)),
    score:from(9, score:beat(band.hat, "x.o.", 8)),
    score:from(8, band.swell(score:bars(1))),
    score:from(9, band.crash),
    score:from(16, score:beat(band.high_tom, "........x.o.x.xx")),
  },
}
