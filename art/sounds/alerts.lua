-- Cockpit tones. Each has a rhythm and a register of its own, so that it is known without looking.
local s = require "sounds/kit/synth"
local band = require "sounds/kit/band"
local Score = require "sounds/kit/score"

local score = Score.new(150)

local function chime(notes, level, ...)
  return { score:melody(band.bell, notes), tail = 0.3, level = level, effects = { s.reverb(0.9, 0.25) }, ... }
end

local heartbeat = { length = 0.4, s.thump(95, 48, 0.25, -12) }

return {
  sounds = {
    -- The growl of a seeker head that sees heat.
    seeking_loop = {
      length = 1, loop = true, level = -21, envelope = s.wobble(0.65, 0.35, 28),
      s.tone("triangle", s.wobble(470, 28, 4), -12),
      s.tone("saw", s.wobble(470, 28, 4), -21, nil, s.lowpass(2200)),
    },
    seeking_beep = { s.beep(940, 0.05), level = -20 },
    lock_acquired = { s.beep(1175, 0.045), s.at(0.07, s.beep(1568, 0.16)), level = -17 },
    locked_loop = {
      length = 0.5, loop = true, level = -21, envelope = s.wobble(0.85, 0.15, 16),
      s.tone("sine", 1568, -10), s.tone("triangle", 784, -17),
    },
    missile_warning_loop = {
      length = 0.8, loop = true, level = -16,
      s.repeated(8, 0.1, function(index) return s.beep(index % 2 == 1 and 1320 or 990, 0.07) end),
    },
    enemy_lock_warning_loop = {
      length = 1, loop = true, level = -18, s.repeated(3, 0.14, s.beep(1047, 0.07)),
    },
    altitude_warning_loop = {
      length = 1.2, loop = true, level = -17, s.repeated(2, 0.36, s.beep(s.glide(380, 950, 0.28), 0.28)),
    },
    out_of_area_loop = {
      length = 1.4, loop = true, level = -18, s.beep(660, 0.26), s.at(0.32, s.beep(523, 0.36)),
    },
    low_health_loop = { length = 1, loop = true, level = -20, s.repeated(2, 0.2, s.beep(350, 0.13)) },
    -- A heartbeat under strings a semitone apart.
    suspense_loop = {
      length = 6, loop = true, level = -16, effects = { s.reverb(1.8, 0.3) },
      s.repeated(8, 0.75, { heartbeat, s.at(0.21, heartbeat, 0.65) }),
      s.tone("saw", 73.4, -25, nil, s.lowpass(s.wobble(420, 200, 1 / 6))),
      {
        level = -26, envelope = s.times(s.wobble(0.7, 0.3, 8), s.wobble(0.7, 0.3, 1 / 3)),
        effects = { s.lowpass(2200) },
        s.tone("saw", 587, -10), s.tone("saw", 590, -12), s.tone("saw", 622, -11), s.tone("saw", 440, -13),
      },
    },
    hit_marker = { length = 0.07, level = -22, s.clang(1900, 0.05, -10) },
    kill_confirmed = chime("A5:1 D6+A6:3", -15, { length = 0.4, s.thump(160, 60, 0.3, -8) }),
    ring_passed = chime("D5:1 A5 D6 F#6:3", -15, { length = 0.7, s.whoosh(600, 4000, 0.12, 0.7, -11) }),
    objective_updated = chime("G5:2 D6:3", -18),
  },
}
