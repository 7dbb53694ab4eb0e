-- Writes tunes as text. Time is counted in steps, sixteen to a bar.
local synth = require "sounds/kit/synth"

local Score = {}
Score.__index = Score

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11, ["#"] = 1, b = -1, [""] = 0 }
local ACCENTS = { X = 1, x = 0.7, o = 0.35 }

--- The frequency of a note such as "A4", "F#3" or "Bb2".
function Score.hertz(name)
  local letter, accidental, octave = name:match "^([A-G])([#b]?)(%d)$"
  assert(letter, "'" .. name .. "' is not a note")
  return 440 * 2 ^ ((SEMITONES[letter] + SEMITONES[accidental] - 9) / 12 + octave - 4)
end

local function words(text)
  local list = {}
  for word in text:gmatch "%S+" do list[#list + 1] = word end
  return list
end

function Score.new(tempo) return setmetatable({ step = 15 / tempo, played = {} }, Score) end

--- How long so many bars last, in seconds.
function Score:bars(count) return count * 16 * self.step end

-- Equal notes share one table, so that each is rendered once.
function Score:note(instrument, pitch, steps)
  self.played[instrument] = self.played[instrument] or {}
  local notes, key = self.played[instrument], pitch .. "/" .. steps
  notes[key] = notes[key] or instrument(pitch, steps * self.step)
  return notes[key]
end

--- "D4:4 F4+A4:2 -:2 G4": notes, chords and rests with their steps. A length holds until the next is given.
function Score:melody(instrument, text)
  local layers, position, steps = { at = 0 }, 0, 4
  for _, word in ipairs(words(text)) do
    if word == "|" then
      assert(position % 16 == 0, "a bar line is out of place in: " .. text)
    else
      local names, length = word:match "^([^:]+):?(%d*)$"
      steps = tonumber(length) or steps
      for name in names:gmatch "[^+-]+" do
        layers[#layers + 1] = synth.at(position * self.step, self:note(instrument, Score.hertz(name), steps))
      end
      position = position + steps
    end
  end
  return layers
end

--- Holds one chord ("D3 F3 A3") in each bar.
function Score:chords(instrument, chords)
  local bars = {}
  for index, chord in ipairs(chords) do bars[index] = table.concat(words(chord), "+") .. ":16" end
  return self:melody(instrument, table.concat(bars, " "))
end

--- Plays a figure on each bar's chord, a character to a step: a digit picks a note of the chord (counting on
--- into the next octave), "-" holds it and "." rests. `octave` shifts the whole figure.
function Score:figure(instrument, chords, pattern, octave)
  local layers = { at = 0 }
  for bar, chord in ipairs(chords) do
    local names = words(chord)
    for position, digit, ties in pattern:gmatch "()(%d)(%-*)" do
      local degree = tonumber(digit) - 1
      local pitch = Score.hertz(names[degree % #names + 1]) * 2 ^ (degree // #names + (octave or 0))
      local start = self:bars(bar - 1) + (position - 1) * self.step
      local stress = position % 2 == 1 and 1 or 0.75
      layers[#layers + 1] = synth.at(start, self:note(instrument, pitch, 1 + #ties), stress)
    end
  end
  return layers
end

--- Repeats a pattern over so many bars, a character to a step: "X" hard, "x" plain, "o" soft, "." rest.
function Score:beat(drum, pattern, bars)
  local layers = { at = 0 }
  for position = 0, (bars or 1) * 16 - 1 do
    local index = position % #pattern + 1
    local accent = ACCENTS[pattern:sub(index, index)]
    if accent then layers[#layers + 1] = synth.at(position * self.step, drum, accent) end
  end
  return layers
end

--- Starts a phrase at a bar, counted from 1.
function Score:from(bar, phrase, gain) return synth.at(self:bars(bar - 1), phrase, gain) end

return Score
