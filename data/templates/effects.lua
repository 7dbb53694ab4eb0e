-- The pooled flashes, impacts and explosions. Those that happen on the player's jet are small, because the
-- camera is close; the others are sized for the enlarged enemies.
local effects = require "kit/effects"

local templates = {}

-- The sound is at full volume within `reach`.
local function effect(name, body, clip, reach, volume)
  templates[name] = object(name) {
    Effect {},
    body,
    clip and AudioSource {
      clip = clip, spatialBlend = 1, minDistance = reach, maxDistance = reach * 16, volume = volume,
    } or false,
  }
end

effect("MuzzleFlash", effects.muzzle_flash(1.8))
effect("LargeMuzzleFlash", effects.muzzle_flash(8))

effect("BulletHit", effects.hit_sparks(20), "weapons/bullet_hit_1", 500, 0.5)
effect("BulletHitPlayer", effects.hit_sparks(1.4), "weapons/bullet_hit_2", 60, 0.7)
effect("BulletDust", effects.hit_sparks(8))
effect("BulletSplash", effects.splash(8))

effect("MissileHit", effects.explosion(95), "explosions/small", 700)
effect("MissileHitPlayer", effects.explosion(7), "explosions/small", 100)
effect("SuperHit", effects.explosion(220), "explosions/large", 1500)
effect("Airburst", effects.explosion(18), "explosions/distant", 300)
effect("GroundBlast", effects.ground_blast(60), "explosions/ground", 700)
effect("Splash", effects.splash(35), "explosions/water", 600)

effect("PlayerHit", effects.explosion(10), "explosions/small", 200)
effect("PlayerDestroyed", effects.explosion(32), "explosions/large", 400)
effect("AircraftDestroyed", effects.explosion(140), "explosions/large", 1000)
effect("TargetDestroyed", effects.ground_blast(150), "explosions/ground", 1200)

return templates
