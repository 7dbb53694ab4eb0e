-- Driving rock in E minor: the riff alone, a verse, a chorus that opens into the major, and a breather.
local s = require "sounds/kit/synth"
local band = require "sounds/kit/band"
local score = require("sounds/kit/score").new(144)

local Em, C, G, D, Am, B = "E3 G3 B3", "C3 G3 E4", "G3 B3 D4", "D3 A3 F#4", "A2 E3 C4", "B2 F#3 D#4"
local verse = { Em, Em, C, D, Em, Em, C, B }
local chorus = { C, G, D, Em, C, G, Am, B }
local breather = { Am, Am, Em, Em, C, D, B, B }

local verse_tune = [[
  E4:6 B4:6 A4:2 G4 | F#4:2 G4 E4:12 | E4:6 G4:6 C5:4 | A4:12 F#4:4 |
  E4:6 B4:6 D5:4 | E5:6 D5:2 B4:8 | C5:6 B4:6 G4:4 | F#4:8 B4 ]]
local chorus_tune = [[
  E5:6 D5:2 E5:4 G5 | D5:6 B4:2 G4:4 B4 | A4:4 D5 F#5:6 E5:2 | E5:12 B4:2 D5 |
  E5:6 D5:2 E5:4 G5 | B5:6 A5:2 G5:4 D5 | E5:6 C5:2 E5:4 A5 | F#5:8 D#5 ]]

-- Plays what `part` makes of each section's chords, from the bar on which the section starts.
local function throughout(part)
  return {
    part(verse), score:from(9, part(verse)), score:from(17, part(chorus)), score:from(25, part(breather)),
  }
end

local riff = score:figure(band.guitar, verse, "1-11-11-1-11-11-", -1)
local fill = {
  at = 0, score:beat(band.high_tom, "........xx.x...."), score:beat(band.low_tom, "..........x.xxXX"),
}

return {
  length = score:bars(32), loop = true, level = -13,
  {
    level = -21,
    riff, score:from(9, riff),
    score:from(17, score:figure(band.guitar, chorus, "1-----1-----1---", -1)),
    score:from(29, score:figure(band.guitar, { C, D, B, B }, "1-1-1-1-1-1-1-1-", -1), 0.8),
  },
  {
    level = -20,
    throughout(function(chords) return score:figure(band.bass, chords, "1-1-1-1-1-1-1-11", -1) end),
  },
  {
    effects = { s.highpass(150), s.reverb(1.9, 0.35) },
    {
      level = -22,
      score:from(17, score:chords(band.strings, chorus)),
      score:from(25, score:chords(band.strings, breather)),
    },
    {
      level = -26, pan = 0.35, effects = { s.echo(3 * score.step, 0.35) },
      throughout(function(chords) return score:figure(band.pluck, chords, "1241241241241242", 1) end),
    },
    {
      level = -16.5, effects = { s.echo(6 * score.step, 0.2) },
      score:from(9, score:melody(band.brass, verse_tune), 0.85),
      score:from(17, score:melody(band.brass, chorus_tune)),
    },
  },
  {
    level = -14, effects = { s.reverb(0.9, 0.14) },
    score:beat(band.kick, "X.....x.X.x.....", 24),
    score:from(25, score:beat(band.kick, "X.........x.....", 4)),
    score:from(29, score:beat(band.kick, "X...", 4)),
    { score:beat(band.snare, "....X.......X.......X.......X..o", 24), gain = 1.4 },
    score:from(31, score:beat(band.snare, "o.o.o.o.x.x.x.x.xoxoxoxoxxxxXXXX", 2)),
    score:beat(band.hat, "X.x.X.xo", 32),
    score:from(8, fill), score:from(16, fill), score:from(24, fill),
    band.crash, score:from(9, band.crash), score:from(17, band.crash), score:from(21, band.crash),
    score:from(25, band.crash), score:from(16, band.swell(score:bars(1))),
  },
}
