-- Instruments, each a function of pitch and duration, and drums, each a finished layer.
local s = require "sounds/kit/synth"
local band = {}

-- Several saws a few cents apart, spread from left to right.
local function ensemble(pitch, cents, vibrato)
  local voices = {}
  for index, side in ipairs { -1, -0.35, 0.4, 1 } do
    local centre = pitch * 2 ^ (side * cents / 1200)
    local sway = s.wobble(0, vibrato, 4.7 + 0.3 * index)
    voices[index] = {
      wave = "saw", phase = hash(index, pitch), pan = 0.6 * side, gain = 0.25,
      pitch = function(t) return centre * (1 + sway(t) * smoothstep(0.15, 0.6, t)) end,
    }
  end
  return voices
end

function band.strings(pitch, seconds)
  return {
    ensemble(pitch, 11, 0.003),
    length = seconds + 0.6, envelope = s.hold(seconds - 0.1, 0.35, 0.7),
    effects = { s.lowpass(1500 + pitch * 2) },
  }
end

function band.staccato(pitch, seconds)
  return {
    ensemble(pitch, 9, 0),
    length = seconds + 0.2, envelope = s.decay(seconds + 0.25, 0.006),
    effects = { s.lowpass(s.settle(5200, 1300, 0.18)) },
  }
end

-- Brass grows brighter as the breath arrives, then relaxes.
function band.brass(pitch, seconds)
  local breath = function(t) return pitch * (1.2 + smoothstep(0, 0.07, t) * (3 + 3 * math.exp(-4 * t))) end
  return {
    ensemble(pitch, 6, 0.005),
    { wave = "saw", pitch = pitch / 2, gain = 0.18 },
    length = seconds + 0.15, envelope = s.hold(seconds - 0.04, 0.03, 0.18),
    effects = { s.lowpass(breath, 0.9) },
  }
end

function band.bass(pitch, seconds)
  return {
    { wave = "sine", pitch = pitch, phase = 0.5, gain = 0.7 },
    { wave = "saw", pitch = pitch, effects = { s.lowpass(s.settle(1900, 420, 0.16), 1.3) } },
    length = seconds + 0.02, envelope = s.hold(seconds - 0.03, 0.004, 0.04), effects = { s.drive(1.5) },
  }
end

-- A root and its fifth through an overdriven amplifier, played twice for width.
function band.guitar(pitch, seconds)
  local function take(pan, detune)
    return {
      { wave = "saw", pitch = pitch * detune },
      { wave = "saw", pitch = pitch * 1.498 / detune, phase = 0.3 },
      { wave = "square", pitch = pitch * 2.003, gain = 0.3 },
      envelope = s.decay(seconds * 2.5), pan = pan,
      effects = {
        s.lowpass(s.settle(3000, 700, seconds)), s.drive(14), s.highpass(110), s.lowpass(3400, 1.1),
      },
    }
  end
  return {
    take(-0.9, 1.002), take(0.9, 0.997), length = seconds, envelope = s.hold(seconds - 0.03, 0.003, 0.03),
  }
end

function band.pluck(pitch)
  return {
    { wave = "saw", pitch = pitch * 1.002 },
    { wave = "square", pitch = pitch * 0.998, gain = 0.6 },
    length = 0.45, envelope = s.decay(0.45, 0.002),
    effects = { s.lowpass(s.settle(pitch * 9, pitch * 1.5, 0.15), 1.4) },
  }
end

function band.bell(pitch, seconds)
  local ring = 0.5 + 2 * seconds
  return {
    { wave = "sine", pitch = pitch, fm = { ratio = 2, depth = s.settle(1.4, 0.2, 0.25) } },
    { wave = "sine", pitch = pitch * 4.02, envelope = s.decay(0.15), gain = 0.15 },
    length = ring, envelope = s.decay(ring, 0.002),
  }
end

band.kick = {
  length = 0.35,
  s.thump(170, 48, 0.26, -6),
  s.noise("white", -27, s.decay(0.015), s.bandpass(3000)),
}

band.snare = {
  length = 0.3,
  s.tone("triangle", s.settle(290, 185, 0.03), -15, s.decay(0.13)),
  s.noise("white", -13, s.decay(0.24), s.highpass(1100), s.lowpass(8000)),
}

band.hat = {
  length = 0.08, pan = 0.3, s.noise("white", -22, s.decay(0.06), s.highpass(7500), s.lowpass(13000)),
}

local function tom(pitch, pan)
  return {
    length = 0.8, pan = pan,
    s.thump(pitch * 1.7, pitch, 0.6, -9),
    s.tone("sine", pitch * 2.3, -22, s.decay(0.25)),
    s.noise("pink", -19, s.decay(0.1), s.bandpass(700)),
  }
end
band.low_tom = tom(68, -0.25)
band.high_tom = tom(112, 0.3)

local function cymbal(envelope, seconds)
  local function side(pan)
    return {
      pan = pan,
      s.noise("white", -22, envelope, s.highpass(3800), { "comb", delay = 0.0013 }, s.lowpass(11000)),
    }
  end
  return { side(-0.8), side(0.8), length = seconds }
end
band.crash = cymbal(s.decay(2.4), 2.4)

--- A cymbal that swells for so many seconds, to lead into the next bar.
function band.swell(seconds) return cymbal(function(t) return 0.7 * (t / seconds) ^ 3 end, seconds) end

return band
