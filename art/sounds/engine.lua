-- A jet is four loops played together: the game bends their pitch and balance with throttle and speed.
local s = require "sounds/kit/synth"

local LOOP = 4
local function wander(low, high, turns, seed) return s.wander(low, high, turns, LOOP, seed) end

-- Compressor blades: narrow, slightly unsteady tones over the hum of the shaft and the hiss of the intake.
local whine = {
  length = LOOP, loop = true, level = -19,
  s.tone("sine", wander(1735, 1750, 6, 1), -25, wander(0.6, 1, 20, 2)),
  s.tone("sine", wander(2610, 2632, 7, 3), -30, wander(0.5, 1, 24, 4)),
  s.tone("sine", wander(5215, 5260, 7, 3), -38),
  s.noise("white", -25, nil, s.bandpass(1742, 22)),
  s.noise("white", -29, nil, s.bandpass(3480, 16)),
  s.tone("saw", wander(108, 110, 5, 5), -25, nil, s.lowpass(900)),
  s.noise("pink", -17, nil, s.highpass(140), s.lowpass(3200)),
}

local roar = {
  length = LOOP, loop = true, level = -15,
  s.noise("brown", -15, wander(0.7, 1, 16, 6), s.lowpass(240)),
  s.noise("pink", -15, wander(0.7, 1, 36, 7), s.bandpass(wander(380, 520, 5, 8), 0.8)),
  s.noise("pink", -22, wander(0.6, 1, 50, 9), s.bandpass(1500, 0.7), s.lowpass(5000)),
  s.tone("saw", wander(71, 75, 12, 10), -28, nil, s.lowpass(400)),
}

-- Shock waves in the exhaust tear the roar into crackle.
local afterburner = {
  length = LOOP, loop = true, level = -12, effects = { s.drive(1.8), s.lowpass(7000) },
  s.noise("brown", -11, wander(0.5, 1, 44, 11), s.lowpass(130, 1.2)),
  s.noise("pink", -14, wander(0.35, 1, 110, 12), s.bandpass(340, 0.6)),
  s.crackle(650, -18, wander(0.3, 1, 30, 13), s.lowpass(1900), s.highpass(200)),
  s.noise("pink", -25, nil, s.highpass(1800)),
}

local wind = {
  length = LOOP, loop = true, level = -19,
  s.noise("pink", -16, wander(0.6, 1, 4, 14), s.bandpass(wander(500, 1100, 3, 15), 0.9)),
  s.noise("white", -27, wander(0.2, 1, 5, 16), s.bandpass(wander(1500, 2500, 3, 17), 7)),
  s.noise("brown", -21, wander(0.3, 1, 40, 18), s.lowpass(160)),
}

local afterburner_ignite = {
  length = 1.6, level = -11,
  s.thump(110, 38, 0.7, -11),
  s.noise("pink", -12, s.decay(1.5, 0.04), s.lowpass(s.settle(3800, 400, 0.9)), s.drive(2)),
  s.crackle(500, -21, s.decay(1.2, 0.08), s.lowpass(2200)),
}

-- The whine leads and drops in pitch as the jet passes; the roar trails behind it.
local PASS = 1.3
local function doppler(pitch)
  return function(t) return pitch * (1 - 0.3 * (t - PASS) / math.sqrt((t - PASS) ^ 2 + 0.07)) end
end
local function nearness(moment, width)
  return function(t) return 1 / (1 + ((t - moment) / width) ^ 2) end
end
local fly_by = {
  length = 4.5, level = -10, envelope = s.hold(3, 0.5, 1.5),
  effects = {
    { "comb", delay = function(t) return 0.0006 + 0.005 * nearness(PASS, 0.7)(t) end }, s.drive(1.5),
  },
  s.noise("white", -19, nearness(PASS - 0.15, 0.3), s.bandpass(doppler(2600), 14)),
  s.noise("pink", -12, nearness(PASS + 0.05, 0.3), s.bandpass(doppler(1200), 0.6)),
  s.noise("brown", -12, nearness(PASS + 0.45, 0.9), s.lowpass(doppler(600))),
  s.crackle(500, -23, nearness(PASS + 0.5, 0.6), s.lowpass(1500)),
}

local function blade_slap(index)
  return {
    length = 0.14, gain = index % 4 == 1 and 1 or 0.8,
    s.thump(125, 62, 0.08, -13),
    s.noise("pink", -14, s.decay(0.07, 0.003), s.bandpass(520, 0.7)),
  }
end
local helicopter = {
  length = 2, loop = true, level = -14,
  s.repeated(24, 2 / 24, blade_slap),
  s.noise("pink", -25, s.wobble(0.7, 0.3, 12), s.bandpass(1300)),
  s.tone("saw", 66, -28, nil, s.lowpass(600)),
  s.tone("sine", s.wobble(3100, 10, 1), -40),
}

-- Engines a little out of step throb against each other.
local propellers = {
  length = LOOP, loop = true, level = -15, effects = { s.drive(1.6), s.lowpass(1100) },
  s.tone("saw", 62, -16), s.tone("saw", 63.25, -17), s.tone("saw", 93.5, -23),
  s.noise("pink", -19, s.wobble(0.7, 0.3, 31), s.bandpass(450)),
}

return {
  sounds = {
    whine_loop = whine, roar_loop = roar, afterburner_loop = afterburner, wind_loop = wind,
    afterburner_ignite = afterburner_ignite, fly_by = fly_by,
    helicopter_loop = helicopter, propellers_loop = propellers,
    -- All in one, for aircraft other than the player's.
    jet_loop = {
      length = LOOP, loop = true, level = -14, roar, { whine, gain = 0.8 }, { afterburner, gain = 0.3 },
    },
  },
}
