local s = require "sounds/kit/synth"
local radio = {}

local RATE = 16000

local function squelch(seconds, level)
  return {
    length = seconds, s.noise("white", level, s.hold(seconds - 0.02, 0.003, 0.02), s.bandpass(1900, 0.9)),
  }
end

--- A voice over the air: the key clicks, then speech narrowed to a telephone's band and driven a little hard.
function radio.call(voice, text)
  local speech = {
    say = text, voice = voice, pace = 1.12, level = -12,
    effects = { s.highpass(380), s.highpass(300), s.drive(3), s.lowpass(3300, 1.3), s.lowpass(3800) },
  }
  return {
    rate = RATE, tail = 0.08,
    squelch(0.07, -24),
    { s.beep(1750, 0.04), gain = 0.2 },
    s.at(0.13, speech),
  }
end

--- The aircraft's own voice: closer and cleaner than the radio.
function radio.cockpit(text)
  return {
    say = text, voice = "cockpit", pace = 1.05, rate = RATE, tail = 0.15, level = -12,
    effects = { s.highpass(250), s.drive(1.8), s.lowpass(5000), { "comb", delay = 0.004, mix = 0.25 } },
  }
end

--- Other people's calls, faint under static, as a loop. `calls` are { start, voice, text }.
function radio.chatter(seconds, calls)
  local layers = {
    length = seconds, loop = true, rate = RATE, level = -21,
    s.noise("white", -40, s.wander(0.4, 1, 20, seconds, 1), s.bandpass(1700)),
    s.crackle(25, -38, nil, s.bandpass(2000)),
  }
  for _, call in ipairs(calls) do layers[#layers + 1] = s.at(call[1], radio.call(call[2], call[3])) end
  return layers
end

return radio
