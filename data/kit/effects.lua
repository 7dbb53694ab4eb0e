-- Building blocks for effects. Each function takes a size in world units and returns the body of an object:
--
--   object "Explosion" { effects.explosion(30) }
--
-- The size is about the width of the fire. What rises or falls does so in the world, whichever way the object
-- is turned, except that `ground_blast` and `splash` throw their plume along the object's +z: point it along
-- the surface normal. Engine flames and vapour stream backwards, along -z.

local effects = {}

local ANY_ANGLE = { 0, 360 }
local BACKWARDS = { 0, 180, 0 }
-- A tint that firms up the soft edge of a small bright picture, which would otherwise be lost in the sky.
local SOLID = { 1.15, 1.15, 1.15, 2 }
local FADE_OUT = { { 0, "#FFFFFF" }, { 1, "#FFFFFF00" } }
local FADE_LATE = { { 0, "#FFFFFF" }, { 0.7, "#FFFFFF" }, { 1, "#FFFFFF00" } }
local FADE_IN_AND_OUT = { { 0, "#FFFFFF00" }, { 0.15, "#FFFFFF" }, { 0.5, "#FFFFFFB0" }, { 1, "#FFFFFF00" } }
local COOLING = { { 0, "#FFF0B0" }, { 0.5, "#FFA838" }, { 1, "#FF501000" } }
-- The smoke picture is shaded in greys, so white smoke must be brighter than white.
local function white(alpha) return { 1.18, 1.19, 1.22, alpha } end
local SOOT = {
  { 0, "#3A2A2000" }, { 0.06, "#2C2826F0" }, { 0.5, "#48464AB0" }, { 1, "#77787E00" },
}

local function between(size, low, high) return { size * low, size * high } end
local function rising(amount) return { amount * 0.25, amount, 0 } end
local function falling(amount) return { 0, -amount, 0 } end
-- Grows quickly at first, then ever more slowly.
local function swelling(from) return { { 0, from, 3 * (1 - from) }, { 1, 1, 0.3 } } end

-- A kind of particle: a function that makes a named child object with a system of them.
local function kind(defaults)
  return function(name, fields)
    return object(name) { ParticleSystem(merge({ duration = 0 }, defaults, fields)) }
  end
end

local smoke = kind {
  material = "Smoke", atlas = { 2, 2 }, rotation = ANY_ANGLE, spin = { -18, 18 },
  sizeOverLife = swelling(0.35), colorOverLife = FADE_IN_AND_OUT,
}
local fireball = kind {
  material = "Fireball", atlas = { 4, 4 }, animated = true, rotation = ANY_ANGLE, spin = { -30, 30 },
  sizeOverLife = swelling(0.55), colorOverLife = FADE_LATE, standOut = 0.5,
}
local sparks = kind {
  material = "Spark", facing = "Stretched", aspect = 1.5, stretch = 0.07, drag = 2, minPixels = 3,
  colorOverLife = COOLING, tint = SOLID,
}
local debris = kind {
  material = "Debris", atlas = { 4, 4 }, rotation = ANY_ANGLE, spin = { -400, 400 }, drag = 0.8,
  color = "#8A8480", colorOverLife = FADE_LATE,
}
local flash = kind {
  material = "Flash", burst = 1, rotation = ANY_ANGLE, colorOverLife = FADE_OUT, standOut = 0.3,
}
local glow = kind { material = "Glow", burst = 1, colorOverLife = FADE_OUT, standOut = 0.3 }
local ring = kind {
  material = "ShockRing", burst = 1, rotation = ANY_ANGLE, sizeOverLife = swelling(0.1),
  colorOverLife = FADE_OUT,
}

local function blast_light(size)
  return {
    flash("Flash", {
      size = size * 2.6, lifetime = 0.16, color = "#FFC060", minPixels = 40, standOut = 0.8,
    }),
    glow("Glow", { size = size * 2.6, lifetime = 0.6, color = "#FF6A1890", minPixels = 24, standOut = 0.8 }),
  }
end

-- One-off effects: their systems stop playing when all is over.

-- An aircraft or missile blowing up in the air.
function effects.explosion(size)
  local ball = { kind = "Sphere", radius = size * 0.22 }
  return {
    fireball("Fireball", {
      burst = 6, rate = 20, duration = 0.25, shape = ball, speed = between(size, 0.4, 1.2), drag = 3.5,
      size = between(size, 0.75, 1.15), lifetime = { 0.9, 1.5 }, gravity = rising(size * 0.2), minPixels = 10,
    }),
    blast_light(size),
    ring("Shock", { size = size * 3.2, lifetime = 0.35, color = "#FFE8C860" }),
    sparks("Sparks", {
      burst = 28, shape = ball, speed = between(size, 1.5, 4.5), size = between(size, 0.05, 0.1),
      lifetime = { 0.5, 1.3 }, gravity = falling(size * 0.6),
    }),
    debris("Debris", {
      burst = 14, shape = ball, speed = between(size, 0.8, 2.2), size = between(size, 0.06, 0.15),
      lifetime = { 1.5, 2.6 }, gravity = falling(size * 0.7),
    }),
    smoke("Smoke", {
      delay = 0.2, burst = 9, shape = ball, speed = between(size, 0.3, 0.9), drag = 1.6,
      size = between(size, 0.9, 1.4), lifetime = { 2.8, 4.5 }, gravity = rising(size * 0.1),
      colorOverLife = SOOT,
    }),
  }
end

-- A bomb, missile or wreck striking land.
function effects.ground_blast(size)
  local plume = { radius = size * 0.2, angle = 25 }
  local spray = { radius = size * 0.2, angle = 55 }
  return {
    fireball("Fireball", {
      burst = 5, rate = 16, duration = 0.35, shape = plume, speed = between(size, 0.4, 2.4), drag = 2.6,
      size = between(size, 0.7, 1.1), lifetime = { 1, 1.6 }, gravity = rising(size * 0.3), minPixels = 10,
    }),
    blast_light(size),
    sparks("Sparks", {
      burst = 22, shape = spray, speed = between(size, 2, 5), size = between(size, 0.05, 0.09),
      lifetime = { 0.6, 1.4 }, gravity = falling(size * 1.2),
    }),
    debris("Debris", {
      burst = 16, shape = spray, speed = between(size, 1.4, 3), size = between(size, 0.05, 0.13),
      lifetime = { 1.6, 2.4 }, gravity = falling(size * 1.4), color = "#6A5844",
    }),
    smoke("Dust", {
      burst = 14, shape = { kind = "Ring", radius = size * 0.3, angle = 78 }, speed = between(size, 1.4, 2.4),
      drag = 2.4, size = between(size, 0.7, 1), lifetime = { 2, 3.2 }, color = "#A08C70C0", standOut = 1.2,
    }),
    smoke("Smoke", {
      delay = 0.25, burst = 4, rate = 6, duration = 1, shape = plume, speed = between(size, 0.3, 1.3),
      drag = 1.2, size = between(size, 1, 1.5), lifetime = { 3, 5 }, gravity = rising(size * 0.22),
      colorOverLife = SOOT, standOut = 0.6,
    }),
  }
end

-- Anything striking water, from a bullet (3) to an aircraft (25).
function effects.splash(size)
  local seconds = 0.3 * math.sqrt(size)
  return {
    object "Column" {
      ParticleSystem {
        material = "Splash", facing = "Upright", aspect = 1.7, duration = 0, burst = 3,
        shape = { radius = size * 0.15 }, size = between(size, 0.8, 1.3), lifetime = between(seconds, 1, 1.4),
        sizeOverLife = { { 0, 0.15, 4 }, { 0.45, 1 }, { 1, 0.85 } }, colorOverLife = FADE_LATE,
      },
    },
    smoke("Spray", {
      burst = 8, shape = { radius = size * 0.2, angle = 40 }, speed = between(size / seconds, 0.8, 2.6),
      drag = 1, gravity = falling(1.8 * size / seconds ^ 2), size = between(size, 0.6, 0.9),
      lifetime = between(seconds, 1.2, 1.8), color = white(0.8),
    }),
    ring("Ripple", {
      facing = "Flat", size = size * 2.6, lifetime = seconds * 1.8, color = "#FFFFFF90",
    }) { position = { 0, 0, 0.5 } },
  }
end

-- A bullet striking metal; the sparks fly along +z.
function effects.hit_sparks(size)
  return {
    sparks("Sparks", {
      burst = 10, shape = { angle = 80 }, speed = between(size, 3, 9), drag = 4, stretch = 0.05,
      size = between(size, 0.1, 0.2), lifetime = { 0.2, 0.45 }, gravity = falling(size * 3),
    }),
    flash("Flash", {
      material = "MuzzleFlash", atlas = { 2, 2 }, size = size * 1.5, lifetime = 0.12, minPixels = 14,
    }),
    smoke("Puff", {
      burst = 1, speed = size, drag = 3, size = size * 1.3, lifetime = 0.6, color = "#505050A0",
    }),
  }
end

-- One shot of a gun that points along +z. Playing "Flash" fires all of it again.
function effects.muzzle_flash(size)
  return {
    flash("Flash", {
      material = "MuzzleFlash", atlas = { 2, 2 }, space = "Local", size = between(size, 0.8, 1.2),
      lifetime = 0.07, colorOverLife = FADE_LATE,
    }) {
      sparks("Tongue", {
        space = "Local", burst = 2, shape = { angle = 4 }, speed = between(size, 10, 22), size = size * 0.6,
        stretch = 0.06, lifetime = 0.07,
      }),
    },
  }
end

-- Lasting effects: they go on until they are stopped or switched off.

-- A column of black smoke, some ten sizes high.
function effects.smoke_column(size)
  return {
    smoke("Smoke", {
      loop = true, rate = 4, shape = { kind = "Sphere", radius = size * 0.25 }, speed = size * 0.15,
      drag = 1.2, gravity = rising(size * 1.4), size = between(size, 2.8, 3.8), lifetime = { 6, 8 },
      sizeOverLife = { { 0, 0.25, 1.4 }, { 1, 1, 0.5 } }, colorOverLife = SOOT,
    }),
  }
end

-- A wreck or building on fire, with its smoke.
function effects.fire(size)
  local hearth = { kind = "Sphere", radius = size * 0.3 }
  return {
    object "Flames" {
      ParticleSystem {
        material = "Flame", atlas = { 2, 2 }, loop = true, rate = 14, shape = hearth, rotation = { -12, 12 },
        gravity = rising(size * 2.4), size = between(size, 0.8, 1.25), lifetime = { 0.6, 0.95 },
        minPixels = 6, sizeOverLife = { { 0, 0.6 }, { 0.35, 1 }, { 1, 0.5 } },
        colorOverLife = { { 0, "#FFFFFF00" }, { 0.2, "#FFFFFF" }, { 0.6, "#FFC090D0" }, { 1, "#A0301000" } },
      },
    },
    glow("Glow", {
      loop = true, burst = 0, rate = 4, size = between(size, 2, 2.8), lifetime = 0.6, color = "#FF702860",
      colorOverLife = FADE_IN_AND_OUT,
    }),
    sparks("Embers", {
      loop = true, rate = 6, shape = hearth, speed = size * 0.7, gravity = rising(size * 3),
      size = size * 0.08, lifetime = { 0.8, 1.6 },
    }),
    effects.smoke_column(size),
  }
end

-- What a damaged aircraft trails. Grey unless a colour is given.
function effects.damage_smoke(size, color)
  return {
    smoke("Smoke", {
      loop = true, rate = 5, rateOverDistance = 1.1 / size, shape = { kind = "Sphere", radius = size * 0.15 },
      speed = size * 0.5, drag = 1, gravity = rising(size * 0.3), size = between(size, 2.6, 3.6),
      lifetime = { 1.6, 2.4 }, color = color or "#707074B0",
      colorOverLife = { { 0, "#FFFFFF80" }, { 0.05, "#FFFFFF" }, { 0.4, "#FFFFFF90" }, { 1, "#FFFFFF00" } },
    }),
  }
end

-- An aircraft going down in flames.
function effects.burning_trail(size)
  return {
    fireball("Fire", {
      loop = true, rate = 20, rateOverDistance = 0.6 / size, shape = { kind = "Sphere", radius = size * 0.2 },
      inheritVelocity = 0.4, size = between(size, 1.3, 2), lifetime = { 0.45, 0.7 }, minPixels = 6,
    }),
    effects.damage_smoke(size * 1.3, "#28262AE0"),
  }
end

-- An engine's exhaust, as one system whose `speed` or `lifetime` sets its length and whose `tint` fades it.
function effects.engine_flame(size)
  return {
    object "Flame" {
      rotation = BACKWARDS,
      ParticleSystem {
        material = "Ember", space = "Local", loop = true, rate = 150, speed = 35, shape = { angle = 1.5 },
        lifetime = between(size, 0.11, 0.15), size = between(size, 1.7, 2.1), facing = "Stretched",
        aspect = 1.2, stretch = 0.03 * size, sizeOverLife = { { 0, 1 }, { 0.3, 0.95 }, { 1, 0.35 } },
        colorOverLife = { { 0, "#FFFFF0" }, { 0.2, "#FFE8A0" }, { 0.55, "#FF9A38D0" }, { 1, "#E0502000" } },
      },
    },
  }
end

-- A rocket motor: the flame, and a glare that shows from afar.
function effects.missile_flame(size)
  return {
    effects.engine_flame(size),
    flash("Glare", {
      space = "Local", loop = true, burst = 0, rate = 30, size = between(size, 3.5, 5), lifetime = 0.08,
      color = "#FF9840", minPixels = 18, standOut = 0,
    }),
  }
end

-- White smoke that hangs in the air. Every puff lives equally long.
function effects.missile_smoke(size, seconds)
  return {
    smoke("Smoke", {
      loop = true, rateOverDistance = 1.2 / size, speed = size * 0.6, shape = { kind = "Sphere" }, drag = 1.2,
      gravity = rising(size * 0.15), size = between(size, 3.4, 4.6), lifetime = seconds or 3,
      sizeOverLife = swelling(0.36), color = white(0.85), minPixels = 3,
      colorOverLife = { { 0, "#FFD8A840" }, { 0.02, "#FFFFFF" }, { 0.45, "#F4F4F690" }, { 1, "#E8E8EC00" } },
    }),
  }
end

-- A steady light, such as a ship's running lights: faint by day, a bright point at night, and never smaller than
-- a few pixels, so that it shows from afar.
function effects.lamp(size, color)
  return glow("Lamp", {
    space = "Local", loop = true, duration = 1, lifetime = 1.02, size = size, color = color, minPixels = 4,
    colorOverLife = { { 0, "#FFFFFF" }, { 1, "#FFFFFF" } }, standOut = 0.4,
  })
end

-- A decoy flare.
function effects.flare(size)
  local burning = { space = "Local", loop = true, burst = 1, duration = 0.04, lifetime = 0.1 }
  return {
    glow("Core", merge(burning, { material = "Ember", size = size * 3, color = "#FF8A28", minPixels = 16 })),
    flash("Glare", merge(burning, { size = between(size, 2.5, 3.8), color = "#FF9840", minPixels = 20 })),
    sparks("Sparks", {
      loop = true, rate = 25, shape = { kind = "Sphere" }, speed = between(size, 1, 4), inheritVelocity = 0.4,
      gravity = falling(size * 4), size = size * 0.2, lifetime = { 0.25, 0.6 },
    }),
    effects.missile_smoke(size * 0.5, 1.8),
  }
end

-- A fan of burning decoys that leave with their aircraft and fall behind it.
function effects.flare_burst(size)
  local fan = {
    rate = 16, duration = 1.6, burst = 6, shape = { kind = "Sphere" }, speed = between(size, 12, 24),
    inheritVelocity = 1, drag = 0.12, gravity = falling(size * 5), lifetime = { 1.2, 1.8 },
  }
  return {
    glow("Decoys", merge(fan, {
      material = "Ember", facing = "Stretched", stretch = 0.02, size = between(size, 1.6, 2.4),
      colorOverLife = COOLING, tint = SOLID,
    })),
  }
end

-- Mist that streams from a wing under load, as one system to steer by its `speed`, `color` and `rate`.
function effects.wing_vapour(size)
  return {
    smoke("Vapour", {
      space = "Local", loop = true, rate = 70, speed = 20, shape = { radius = size * 0.1, angle = 1.5 },
      facing = "Stretched", stretch = 0.09, size = between(size, 0.8, 1.2), lifetime = { 0.3, 0.45 },
      sizeOverLife = swelling(0.5), color = white(0.5),
    }) { rotation = BACKWARDS },
  }
end

-- The line that a wing tip draws across the sky. This one is a component, not a child.
function effects.wing_trail(size, seconds)
  return {
    Trail {
      material = "Vapour", time = seconds or 2, width = size, minDistance = 4, tileLength = 60,
      minPixels = 1.5, widthAlong = { { 0, 0.5 }, { 1, 2 } },
      colorAlong = { { 0, "#FFFFFF00" }, { 0.03, "#FFFFFFD0" }, { 1, "#FFFFFF00" } },
    },
  }
end

-- A bullet's streak, with a spot at its head for the gunner, who sees the streak end on.
function effects.tracer(size, color)
  color = color or "#FFB838"
  return {
    Line {
      material = "Tracer", points = { { 0, 0, 0 }, { 0, 0, -size * 18 } }, width = size, minPixels = 5,
      color = color,
    },
    glow("Head", {
      material = "Ember", space = "Local", size = size * 2.2, lifetime = 60, color = color, tint = SOLID,
      minPixels = 12,
    }),
  }
end

-- Streaks that rush past a camera. Put it on the camera; the size is how far off its axis they pass.
function effects.speed_streaks(size)
  return {
    object "Streaks" {
      position = { 0, 0, size * 5 }, rotation = BACKWARDS,
      ParticleSystem {
        material = "Tracer", space = "Local", loop = true, rate = 15,
        shape = { kind = "Ring", radius = size, angle = 2 }, speed = between(size, 8, 11), lifetime = 0.55,
        size = between(size, 0.03, 0.06), facing = "Stretched", stretch = 0.09, color = "#FFFFFF60",
        colorOverLife = { { 0, "#FFFFFF00" }, { 0.5, "#FFFFFF" } },
      },
    },
  }
end

return effects
