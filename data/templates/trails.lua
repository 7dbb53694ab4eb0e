-- What a missile draws behind it: a flame, puffs that billow while it is slow and near, and a line of smoke
-- that shows from afar. The enemy's smoke is darker.
local effects = require "kit/effects"

local function flame(name, size)
  return object(name) { TailFlame { startFlameSpeed = 8 }, effects.missile_flame(size) }
end

local function smoke(name, color)
  return object(name) {
    TrailSmoke { openJitterEffect = true },
    effects.missile_smoke(1.3, 3),
    override "Smoke" { ParticleSystem { rateOverDistance = 0, rate = 50, color = color, minPixels = 0 } },
  }
end

local function line(name, color)
  local seconds = 5
  return object(name) {
    TrailLine { recycleTime = seconds },
    Trail {
      material = "SmokeTrail", time = seconds, width = 9, minDistance = 14, tileLength = 70, minPixels = 4,
      color = color, widthAlong = { { 0, 0.12 }, { 0.1, 0.45 }, { 1, 1.5 } },
      colorAlong = { { 0, "#FFE0B0" }, { 0.02, "#FFFFFF" }, { 0.45, "#FFFFFFB0" }, { 1, "#FFFFFF00" } },
    },
  }
end

local WHITE, GREY = { 1.18, 1.19, 1.22, 0.7 }, "#77706EC8"

return {
  Flame = flame("Flame Trail", 0.6),
  Smoke = smoke("Smoke Trail", WHITE),
  Line = line("Line Trail", WHITE),
  HostileFlame = flame("Hostile Flame Trail", 1.2),
  HostileSmoke = smoke("Hostile Smoke Trail", GREY),
  HostileLine = line("Hostile Line Trail", GREY),
}
