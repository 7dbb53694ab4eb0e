-- The materials of particles, trails and lines. Everything that shares one is drawn in a single call, so
-- colour an effect through its own `color` or `tint` rather than by adding a material here.

-- Later queues draw over earlier ones: fire shows through its own smoke, and light through both.
local SMOKE, FIRE, LIGHT = 3010, 3011, 3012

local function effect(name, picture, blend, queue, options)
  return Material(name)(merge({
    shader = "unlit", blend = blend, cull = "None", queue = queue, clampTextures = true,
    parameters = {
      _MainTex = "effects/" .. picture, _FogShare = queue == SMOKE and 1 or 0.5, _Shaded = queue == SMOKE and 1 or 0,
    },
  }, options))
end

local tiled = { clampTextures = false }

return {
  effect("Smoke", "smoke", "Alpha", SMOKE),
  effect("SmokeTrail", "smoke_trail", "Alpha", SMOKE, tiled),
  effect("Vapour", "vapour", "Alpha", SMOKE, tiled),
  effect("Splash", "splash", "Alpha", FIRE),
  effect("Debris", "debris", "Alpha", FIRE),
  effect("Fireball", "fireball", "Alpha", FIRE),
  effect("Flame", "flame", "Alpha", FIRE),
  -- Added light turns white against a bright sky; these four keep their colour there.
  effect("Ember", "glow", "Alpha", FIRE),
  effect("Tracer", "tracer", "Alpha", FIRE),
  effect("Spark", "spark", "Alpha", FIRE),
  effect("MuzzleFlash", "muzzle_flash", "Alpha", LIGHT),
  effect("Glow", "glow", "Additive", LIGHT),
  effect("Flash", "flash", "Additive", LIGHT),
  effect("ShockRing", "shock_ring", "Additive", LIGHT),
  effect("Afterburner", "afterburner", "Additive", LIGHT),
}
