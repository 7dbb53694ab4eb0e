-- The interface: short, soft-edged and, wherever it has a pitch, in D major.
local s = require "sounds/kit/synth"
local band = require "sounds/kit/band"
local Score = require "sounds/kit/score"

local score = Score.new(220)

local function tick(pitch, seconds)
  return {
    length = seconds,
    s.tone("sine", s.settle(pitch * 1.5, pitch, 0.008), -14, s.decay(seconds)),
    s.noise("white", -25, s.decay(0.01), s.bandpass(4200)),
  }
end

local function bells(notes, level) return { score:melody(band.bell, notes), level = level } end
local function brass(notes, level) return { score:melody(band.brass, notes), level = level } end

local function swish(from, to, seconds, level)
  return { length = seconds, s.whoosh(from, to, seconds * 0.4, seconds, level) }
end

local function coin(index)
  return { length = 0.3, s.clang(2100 + 900 * hash(index), 0.25, -14 - 6 * hash(index, 1)) }
end

local function sparkle(seconds, level)
  return { length = seconds, s.crackle(60, level, s.decay(seconds * 1.3, 0.1), s.bandpass(7040, 70)) }
end

local function stamp(level)
  return {
    length = 0.5, s.thump(150, 55, 0.35, level), s.noise("pink", level - 6, s.decay(0.12), s.lowpass(2500)),
  }
end

local function in_hall(level, layers)
  layers.level, layers.tail, layers.effects = level, 0.5, { s.reverb(1.1, 0.28) }
  return layers
end

local buzz = {
  length = 0.13, envelope = s.hold(0.1, 0.005, 0.025), effects = { s.lowpass(1500) },
  s.tone("square", 185, -12), s.tone("saw", 196, -12),
}

local function key(index) return tick(1500 + 500 * hash(index), 0.025) end

return {
  sounds = {
    click = { tick(1175, 0.07), level = -20 },
    confirm = { tick(880, 0.06), s.at(0.055, tick(1319, 0.14)), level = -19 },
    back = { tick(880, 0.06), s.at(0.055, tick(587, 0.12)), level = -20 },
    toggle = { tick(700, 0.03), s.at(0.04, tick(1480, 0.05)), level = -22 },
    slider_tick = { tick(1760, 0.025), level = -25 },
    error = { s.repeated(2, 0.15, buzz), level = -18 },
    panel_open = { swish(500, 3800, 0.3, -16), s.at(0.17, tick(1175, 0.12), 0.6), level = -20 },
    panel_close = { swish(3200, 450, 0.26, -16), s.at(0.15, tick(587, 0.1), 0.6), level = -21 },
    swish = swish(700, 4500, 0.22, -20),
    swish_long = swish(250, 3500, 0.7, -18),
    hologram = in_hall(-21, {
      length = 1.1,
      s.tone("saw", s.settle(110, 294, 0.25), -20, s.decay(0.7, 0.1), s.bandpass(s.glide(500, 4000, 0.5), 4)),
      s.repeated(6, 0.05, function(index) return { tick(1175 * 1.5 ^ (index % 3), 0.05), gain = 0.4 } end),
    }),
    typing = { key(1), level = -24 },
    typing_loop = { length = 0.96, loop = true, level = -26, s.repeated(16, 0.06, key) },
    coins = { s.repeated(8, 0.055, coin), level = -18 },
    purchase = in_hall(-16, {
      stamp(-19), s.at(0.04, s.repeated(3, 0.04, coin)), s.at(0.12, bells("A5:1 D6+A6:5", -13)),
    }),
    collection = in_hall(-17, { bells("A5:1 D6 F#6:3", -14), { coin(3), gain = 0.4 } }),
    reward = in_hall(-15, { bells("D5:1 F#5 A5 D6 F#6+A6:8", -14), s.at(0.25, sparkle(1.2, -27)) }),
    reward_doubled = in_hall(-15, {
      bells("D5:1 A5 D6:2 E5:1 B5 E6:2 F#6+A6+D6:8", -14), s.at(0.5, sparkle(1.2, -26)),
    }),
    medal = in_hall(-14, { stamp(-13), { length = 1, s.clang(1175, 0.9, -19) } }),
    rank_up = in_hall(-13, {
      brass("A3:2 D4 F#4 A4+E4:4 A4+E4:2 D5+A4+F#4+D4:14", -14),
      s.at(0.82, { stamp(-15), band.crash, bells("D6:1 F#6 A6 D7:8", -21) }),
    }),
    card_flip = { swish(1500, 6000, 0.13, -19), s.at(0.1, tick(420, 0.05)), level = -20 },
    -- The lock, the hinge, and the glow from inside.
    chest_open = in_hall(-15, {
      { length = 0.3, s.clang(540, 0.2, -18), s.thump(170, 80, 0.15, -16) },
      s.at(0.12, {
        length = 0.4, s.tone("saw", s.glide(45, 110, 0.4), -25, s.hold(0.3, 0.05, 0.1), s.bandpass(1100, 5)),
      }),
      s.at(0.45, { stamp(-18), bells("D5:1 A5 D6 E6 F#6 A6:8", -15), sparkle(1.4, -26) }),
    }),
    spin_tuk = { tick(620, 0.045), { tick(1650, 0.02), gain = 0.6 }, level = -19 },
    spin_win = in_hall(-14, {
      bells("D5:1 F#5 A5 F#5 A5 D6 A5 D6 F#6+A6:10", -15),
      s.at(0.54, { brass("D4+F#4+A4+D5:9", -16), { s.repeated(10, 0.07, coin), level = -23 } }),
    }),
    countdown = { s.beep(587, 0.13), tail = 0.25, level = -17, effects = { s.reverb(0.4, 0.2) } },
    countdown_go = in_hall(-15, { s.beep(1175, 0.45), stamp(-14) }),
    searching_loop = {
      length = 1.6, loop = true, level = -22, effects = { s.echo(0.27, 0.35), s.reverb(1.2, 0.3) },
      s.tone("sine", 1175, -10, s.decay(0.5, 0.004)),
    },
    opponent_found = in_hall(-14, {
      stamp(-13), brass("D3+A3+D4:2 -:1 D3+A3+D4+A4:8", -14), s.at(0.2, stamp(-12)),
    }),
    login = in_hall(-18, { bells("D5:2 A5 E6:6", -14) }),
    title = in_hall(-13, {
      swish(200, 3000, 0.9, -19),
      s.at(0.5, { stamp(-11), band.crash, brass("D2+D3+A3+D4:18", -16) }),
    }),
  },
}
