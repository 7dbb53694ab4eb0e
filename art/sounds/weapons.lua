local s = require "sounds/kit/synth"

-- Crack, bark, weight and the clatter of the breech. No two rounds are quite alike.
local function round(index)
  local tune = 0.94 + 0.12 * hash(index)
  return {
    length = 0.22, effects = { s.drive(2.5) }, gain = 0.85 + 0.15 * hash(index, 1),
    s.noise("white", -20, s.decay(0.025), s.highpass(1800), s.lowpass(9000)),
    s.noise("pink", -12, s.decay(0.09), s.bandpass(s.settle(1400 * tune, 450, 0.05), 0.8)),
    s.thump(210 * tune, 70, 0.11, -13),
    s.clang(830 * tune, 0.05, -29),
  }
end

local function motor(level, envelope)
  return {
    level = level, envelope = envelope,
    s.noise("pink", -13, s.wander(0.6, 1, 70, 2, 1), s.bandpass(900, 0.5)),
    s.noise("white", -21, nil, s.bandpass(3600, 1.2)),
    s.noise("brown", -17, nil, s.lowpass(220)),
    s.crackle(900, -20, nil, s.lowpass(3200)),
  }
end

local function latch(pitch)
  return {
    length = 0.25, s.clang(pitch, 0.14, -21), s.thump(150, 75, 0.12, -16),
    s.noise("white", -27, s.decay(0.02)),
  }
end

-- The rail lets go, the motor lights with a bang, and the hiss dulls as the missile draws away.
local function launch(seconds, weight)
  return {
    length = seconds, effects = { s.drive(1.6), s.lowpass(s.glide(12000, 800, seconds)) },
    latch(420),
    s.at(0.05, {
      length = seconds,
      s.thump(150, 46, 0.45, weight),
      s.noise("white", -15, s.decay(0.5, 0.01), s.bandpass(s.settle(1200, 4200, 0.2), 0.9)),
      {
        motor(-10, s.decay(seconds, 0.12)), effects = { { "comb", delay = s.glide(0.0007, 0.006, seconds) } },
      },
    }),
  }
end

local function flare_pop(index)
  return {
    length = 0.9,
    s.thump(300 - 20 * index, 110, 0.09, -13),
    s.noise("pink", -15, s.decay(0.07), s.bandpass(1300)),
    s.noise("white", -24, s.decay(0.85, 0.03), s.bandpass(s.glide(6000, 2800, 0.9), 1.2)),
    s.crackle(260, -28, s.decay(0.9, 0.05), s.bandpass(3500)),
  }
end

local function strike(pitch)
  return {
    length = 0.3, level = -15, effects = { s.drive(2) },
    s.noise("white", -17, s.decay(0.035), s.bandpass(2800)),
    s.clang(pitch, 0.2, -17),
    s.thump(240, 100, 0.08, -16),
  }
end

local function shimmer(pitch, level, envelope)
  return {
    wave = "sine", pitch = pitch, fm = { ratio = 1.51, depth = 1.6 }, level = level, envelope = envelope,
  }
end

local opening = s.lowpass(s.glide(200, 3500, 0.7), 4)
local closing = s.lowpass(s.glide(3500, 200, 0.9), 4)

return {
  sounds = {
    gun_shot = { round(1), tail = 0.25, level = -13, effects = { s.reverb(0.5, 0.2) } },
    gun_loop = {
      length = 1, loop = true, level = -12, effects = { s.reverb(0.5, 0.15) },
      s.repeated(24, 1 / 24, round),
      s.tone("saw", 72, -13, nil, s.lowpass(900)),
    },
    gun_spin_down = {
      length = 0.7, level = -20, envelope = s.decay(0.8),
      s.tone("saw", s.glide(420, 90, 0.7), -18, nil, s.bandpass(900)),
      s.noise("brown", -14, s.decay(0.6), s.lowpass(500)),
    },
    gun_overheat = {
      length = 1.3, level = -16,
      latch(610),
      s.noise("white", -20, s.decay(1.3, 0.06), s.bandpass(s.glide(6500, 3200, 1.3), 1.2)),
      s.at(0.08, s.beep(620, 0.11), 0.35), s.at(0.24, s.beep(415, 0.22), 0.35),
    },
    gun_empty = { length = 0.12, level = -23, s.clang(1250, 0.05, -18), s.noise("pink", -20, s.decay(0.02)) },
    turret_shot = {
      length = 0.9, level = -12, effects = { s.drive(2.5), s.echo(0.13, 0.25), s.reverb(0.8, 0.25) },
      s.thump(160, 52, 0.25, -11),
      s.noise("pink", -11, s.decay(0.22), s.lowpass(s.settle(4500, 500, 0.12))),
      s.clang(340, 0.2, -27),
    },
    missile_launch = { launch(2.2, -13), level = -11 },
    super_missile_launch = {
      length = 3.2, level = -9, effects = { s.reverb(1.4, 0.2) },
      { launch(3, -8), level = -10 },
      s.tone("saw", s.glide(90, 720, 1.1), -21, s.decay(1.8, 0.15), s.lowpass(s.glide(500, 5000, 1), 3)),
      s.noise("brown", -13, s.decay(2.8, 0.1), s.lowpass(140)),
    },
    missile_flight_loop = { motor(-16), length = 2, loop = true },
    missile_reload = { latch(520), s.at(0.13, latch(760)), level = -18 },
    flare = { s.repeated(3, 0.13, flare_pop), level = -14 },
    bay_door = {
      length = 0.9, level = -18,
      latch(380),
      s.tone("saw", s.settle(130, 235, 0.25), -24, s.hold(0.55, 0.08, 0.08), s.bandpass(950, 1.5)),
      s.noise("white", -32, s.hold(0.5, 0.1, 0.2), s.bandpass(4000)),
      s.at(0.6, latch(270), 1.3),
    },
    bullet_hit_1 = strike(690),
    bullet_hit_2 = strike(910),
    bullet_hit_3 = {
      length = 0.45, level = -15,
      strike(1130),
      s.noise("white", -24, s.decay(0.45, 0.02), s.bandpass(s.glide(4200, 1500, 0.45), 25)),
    },
    shield_up = {
      length = 1.5, level = -15, effects = { s.reverb(0.9, 0.3) },
      s.tone("saw", s.settle(55, 220, 0.6), -18, s.hold(0.6, 0.2, 0.6), opening),
      shimmer(s.settle(220, 880, 0.6), -22, s.hold(0.6, 0.4, 0.6)),
    },
    shield_hit = {
      length = 0.7, level = -15, effects = { s.reverb(0.6, 0.3) },
      shimmer(s.settle(1100, 330, 0.2), -16, s.decay(0.45)),
      s.thump(180, 80, 0.2, -17),
      s.crackle(1500, -25, s.decay(0.25), s.bandpass(4000)),
    },
    shield_down = {
      length = 1, level = -17,
      s.tone("saw", s.glide(220, 50, 0.9), -18, s.hold(0.3, 0.01, 0.7), closing),
      shimmer(s.glide(880, 200, 0.9), -23, s.decay(1)),
    },
  },
}
