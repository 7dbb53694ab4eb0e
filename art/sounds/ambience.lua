local s = require "sounds/kit/synth"

-- Two takes of the same thing, one for each ear.
local function surrounding(seconds, level, take)
  return {
    length = seconds, loop = true, rate = 32000, level = level, { take(1), pan = -0.8 },
    { take(2), pan = 0.8 },
  }
end

local function breaking(t) return 300 + 1500 * s.hold(2, 2, 3)(t) end

-- Each wave gathers, breaks and drains away as foam.
local function sea(side)
  local function wave(index)
    local size = 0.7 + 0.3 * hash(index, side)
    return s.at(hash(index, side, 1), {
      length = 7, gain = size, envelope = s.hold(5, 0.1, 2),
      s.noise("pink", -18, s.hold(2, 2, 3.5), s.lowpass(breaking)),
      s.noise("white", -30, s.hold(2.6, 2.6, 4), s.bandpass(3600, 0.6)),
    })
  end
  return { s.repeated(4, 4, wave), s.noise("brown", -25, s.wander(0.6, 1, 5, 16, side), s.lowpass(260)) }
end

local function wind(side)
  local function gust(low, high) return s.wander(low, high, 4, 16, side) end
  return {
    s.noise("pink", -18, gust(0.2, 1), s.bandpass(gust(250, 750), 1.1)),
    s.noise("white", -28, gust(0, 1), s.bandpass(gust(600, 1400), 14)),
  }
end

local function rain(side)
  return {
    s.noise("pink", -20, s.wander(0.75, 1, 4, 8, side), s.highpass(700), s.lowpass(8000)),
    s.crackle(700, -23, nil, s.bandpass(4200, 0.9)),
    s.crackle(40, -28, nil, s.bandpass(1400, 4)),
    s.noise("brown", -28),
  }
end

-- The sea, the ship's machinery, a turbine running up somewhere and the odd dropped tool.
local function deck(side)
  return {
    sea(side),
    { wind(side), gain = 0.4 },
    s.tone("saw", 49 + side / 4, -32, nil, s.lowpass(200)),
    s.noise("white", -39, s.wander(0, 1, 2, 16, 5), s.bandpass(s.wander(1500, 2300, 2, 16, 5), 30)),
    s.at(side * 7 - 3, { length = 2, effects = { s.reverb(1.6, 0.8) }, s.clang(290 + 170 * side, 0.4, -38) }),
  }
end

local rolling = s.times(s.decay(7, 0.25), s.wander(0, 1, 24, 6, 1))

return {
  sounds = {
    sea_loop = surrounding(16, -21, sea),
    mountain_wind_loop = surrounding(16, -22, wind),
    rain_loop = surrounding(8, -22, rain),
    carrier_deck_loop = surrounding(16, -21, deck),
    thunder = {
      length = 6, rate = 32000, level = -12, envelope = s.hold(4, 0.01, 2),
      effects = { s.drive(2), s.reverb(2.5, 0.5) },
      s.crackle(s.glide(2500, 60, 1.5), -18, s.decay(1.6, 0.03), s.lowpass(s.settle(4000, 700, 1))),
      s.noise("brown", -12, rolling, s.lowpass(s.settle(700, 130, 3))),
    },
  },
}
