-- Curves (functions of time in seconds), effects and layers that every sound is made from.
local synth = {}

--- Rises within `attack`, then dies away to a hundredth after `seconds`.
function synth.decay(seconds, attack)
  attack = attack or 0.001
  return function(t) return math.min(t / attack, 1) * 0.01 ^ (math.max(t - attack, 0) / seconds) end
end

--- Rises within `attack`, stays until `seconds` and falls within `release`.
function synth.hold(seconds, attack, release)
  return function(t) return smoothstep(0, attack, t) * smoothstep(seconds + release, seconds, t) end
end

--- Leaves `from` quickly and settles on `to` after about `seconds`, as the pitch of a struck drum does.
function synth.settle(from, to, seconds)
  return function(t) return to + (from - to) * math.exp(-3 * t / seconds) end
end

--- Moves between two frequencies at an even musical pace.
function synth.glide(from, to, seconds)
  return function(t) return from * (to / from) ^ clamp(t / seconds) end
end

--- Swings round `centre`. In a loop, `hertz` times the length must be whole.
function synth.wobble(centre, depth, hertz)
  return function(t) return centre + depth * math.sin(2 * math.pi * hertz * t) end
end

--- Wanders between `low` and `high`, turning about `turns` times, and repeats after `period`.
function synth.wander(low, high, turns, period, seed)
  return function(t) return mix(low, high, fbm(t / period, 0.3, { turns, 1 }, 3, seed)) end
end

function synth.times(a, b) return function(t) return a(t) * b(t) end end

function synth.lowpass(cutoff, q) return { "lowpass", cutoff = cutoff, q = q } end
function synth.bandpass(cutoff, q) return { "bandpass", cutoff = cutoff, q = q } end
function synth.highpass(cutoff, q) return { "highpass", cutoff = cutoff, q = q } end
function synth.drive(amount) return { "drive", amount = amount } end
function synth.reverb(decay, amount) return { "reverb", decay = decay, mix = amount } end
function synth.echo(delay, amount) return { "echo", delay = delay, mix = amount } end

--- Starts a layer that has a length of its own at a given time.
function synth.at(seconds, layer, gain) return { layer, at = seconds, gain = gain } end

--- Plays `layer`, or what the function `layer` makes of each index, `count` times.
function synth.repeated(count, interval, layer)
  local layers = { at = 0 }
  for index = 1, count do
    layers[index] = synth.at((index - 1) * interval, type(layer) == "function" and layer(index) or layer)
  end
  return layers
end

--- Noise at a level in decibels, through any effects.
function synth.noise(colour, level, envelope, ...)
  return { wave = colour, level = level, envelope = envelope, effects = { ... } }
end

function synth.crackle(density, level, envelope, ...)
  return { wave = "crackle", density = density, level = level, envelope = envelope, effects = { ... } }
end

function synth.tone(wave, pitch, level, envelope, ...)
  return { wave = wave, pitch = pitch, level = level, envelope = envelope, effects = { ... } }
end

--- The weight of a blow. Saturation adds the overtones that let a small speaker suggest it.
function synth.thump(from, to, seconds, level)
  local pitch = synth.settle(from, to, seconds / 3)
  return synth.tone("sine", pitch, level, synth.decay(seconds, 0.002), synth.drive(2.2))
end

--- Struck metal: overtones that belong to no scale, the higher the shorter.
function synth.clang(pitch, seconds, level)
  local layers = { level = level }
  for index, ratio in ipairs { 1, 1.47, 2.09, 2.76, 3.41, 4.63, 5.4 } do
    layers[index] = synth.tone("sine", pitch * ratio, -2 * index, synth.decay(seconds / index ^ 0.5))
  end
  return layers
end

--- Air rushing by, loudest at `peak` seconds.
function synth.whoosh(from, to, peak, seconds, level)
  local swell = function(t) return smoothstep(0, peak, t) ^ 2 * smoothstep(seconds, peak, t) ^ 2 end
  return synth.noise("pink", level, swell, synth.bandpass(synth.glide(from, to, seconds), 1.6))
end

--- A steady electronic tone with soft edges and a little bite.
function synth.beep(pitch, seconds)
  return {
    length = seconds + 0.015,
    envelope = synth.hold(seconds, 0.004, 0.012),
    synth.tone("sine", pitch, -10),
    synth.tone("square", pitch, -21, nil, synth.lowpass(4500)),
  }
end

return synth
