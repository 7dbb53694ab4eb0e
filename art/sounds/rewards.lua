-- The fortune wheel's spin, "rewards/wheel_spin": the clack of its pegs on the pointer as it runs up to speed
-- and slows to a stop over its ten seconds, one clack for each of the eight sectors that goes by.
local s = require "sounds/kit/synth"

local SECONDS = 10
local TURN = 2000
local SECTOR = 45

-- How far round the wheel is at a moment, as it eases in and out.
local function turned(t)
  local x = t / SECONDS
  return TURN * x * x * x * (x * (6 * x - 15) + 10)
end

local function clack(index)
  local pitch = 900 + 260 * hash(index)
  return {
    length = 0.05,
    s.tone("triangle", s.settle(pitch * 1.6, pitch, 0.006), -14, s.decay(0.04)),
    s.noise("white", -24, s.decay(0.008), s.bandpass(3800)),
  }
end

local layers, passed, step = {}, 0, 1 / 400
for t = 0, SECONDS, step do
  local sectors = math.floor(turned(t) / SECTOR)
  if sectors > passed then
    passed = sectors
    layers[#layers + 1] = s.at(t, clack(sectors))
  end
end

return {
  sounds = {
    wheel_spin = { length = SECONDS + 0.3, level = -19, effects = { s.reverb(0.4, 0.15) }, table.unpack(layers) },
  },
}
