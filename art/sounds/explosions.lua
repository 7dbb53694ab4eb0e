local s = require "sounds/kit/synth"

-- A crack, a fireball that darkens as it grows, a blow to the chest and a rumble that rolls away.
local function blast(seconds, depth, brightness)
  local function rolling(turns, seed) return s.wander(0.25, 1, turns, 1, seed) end
  local darkening = s.settle(brightness, 380, seconds / 2)
  return {
    level = -9, effects = { s.drive(2.6) },
    s.noise("white", -20, s.decay(0.07), s.lowpass(brightness * 1.5)),
    s.noise("pink", -11, s.times(s.decay(seconds * 0.9, 0.004), rolling(22, 1)), s.lowpass(darkening)),
    s.thump(depth * 3, depth, seconds * 0.3, -12),
    s.noise("brown", -15, s.times(s.decay(seconds * 1.3, 0.08), rolling(7, 2)), s.lowpass(190)),
  }
end

local function debris(seconds, pitch, level)
  return s.crackle(s.glide(420, 25, seconds), level, s.decay(seconds, 0.15), s.bandpass(pitch, 1.2))
end

local function explosion(seconds, level, layers)
  layers.length, layers.level = seconds, level
  layers.envelope = s.hold(seconds * 0.6, 0.0005, seconds * 0.4)
  layers.effects = { s.reverb(seconds * 0.4, 0.25) }
  return layers
end

local function later(start, seconds, layer, gain) return s.at(start, { layer, length = seconds }, gain) end

local scraping = s.times(s.decay(1, 0.05), s.wander(0, 1, 30, 1, 3))

return {
  sounds = {
    small = explosion(1.7, -10, { blast(1.5, 56, 5200), debris(1.2, 2600, -30) }),
    -- An aircraft: the warhead, then the fuel, with the airframe tearing in between.
    large = explosion(4, -8, {
      blast(3.4, 40, 6000),
      later(0.19, 3, blast(2.4, 48, 2600), 0.6),
      s.clang(185, 1.1, -27),
      debris(3, 2100, -28),
    }),
    ground = explosion(4.2, -8, {
      blast(3.8, 35, 2600),
      later(0.45, 3.5, debris(3, 900, -26)),
      later(0.5, 3.5, s.noise("pink", -30, s.decay(2.6, 0.4), s.bandpass(2400))),
    }),
    -- A muffled blow, the column going up, and spray raining back.
    water = explosion(3.4, -10, {
      blast(1.8, 42, 800),
      s.noise("white", -18, s.decay(1.5, 0.07), s.bandpass(s.glide(1100, 3800, 0.8), 0.6), s.lowpass(8000)),
      later(0.6, 2.8, s.noise("pink", -22, s.decay(2.4, 0.45), s.bandpass(2200, 0.5))),
      later(0.5, 2.8, debris(2.6, 1500, -27)),
    }),
    distant = explosion(3.5, -15, {
      { blast(3.2, 38, 700), effects = { s.lowpass(600), s.echo(0.34, 0.4) } },
    }),
    collision = explosion(1.6, -10, {
      blast(0.8, 62, 3800),
      {
        s.clang(225, 0.9, -12), s.clang(347, 0.6, -14), level = -15,
        effects = { s.drive(5), s.lowpass(4000) },
      },
      s.noise("white", -22, scraping, s.bandpass(s.glide(2600, 1300, 1), 9)),
      debris(1.2, 3200, -26),
    }),
    burning_loop = {
      length = 5, loop = true, level = -18,
      s.noise("brown", -16, s.wander(0.4, 1, 22, 5, 4), s.lowpass(320)),
      s.noise("pink", -24, s.wander(0.2, 1, 35, 5, 5), s.bandpass(900)),
      s.crackle(45, -24, nil, s.bandpass(2400, 1.2)),
      s.crackle(9, -25, nil, s.bandpass(850, 3)),
    },
  },
}
