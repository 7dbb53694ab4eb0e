-- Everything that is fired or dropped. The player's missiles come from kit/weapons/catalogue.lua.
local catalogue = require "kit/weapons/catalogue"
local effects = require "kit/effects"
local projectiles = require "kit/weapons/projectiles"
local bullet, missile = projectiles.bullet, projectiles.missile

local BURN_SECONDS = 3.5

local function performance(speed, turn, damage, more)
  return merge({
    motorLifetime = BURN_SECONDS, acceleration = speed / BURN_SECONDS, turnRate = turn,
    hitAttackTargetDamage = damage, guidanceType = "Lead", autoDestroyTime = 24,
  }, more)
end

-- The difficulties write their own damage into these.
local function enemy_missile(name, speed, turn, damage)
  return missile(name, "Enemy", { model = "Short4", scale = 2 },
                 performance(speed, turn, damage, { autoDestroyTime = 14 }))
end

local function turret_missile(name, side, damage)
  return missile(name, side, { model = "Turret", scale = 2 }, performance(260, 55, damage, {
    _launcher = "Turret", dropDelay = 0, sightViewAngle = 150, autoDestroyTime = 16,
  })) { Gunvard_Projectile { speed = 0 } }
end

local weapons = {
  PlayerBullet = bullet("PlayerBullet", "Player", { size = 1.1 }, {
    speed = 1000, autoDestroyTime = 2.4, hitDamage = 10,
    collisionDetectType = "SphereCast", collisionDetectSphereCastRadius = 8,
  }),
  AllyBullet = bullet("AllyBullet", "Ally", { size = 1.6, color = "#8FD8FF" },
                      { speed = 700, hitDamage = 3 }),
  EnemyBullet = bullet("EnemyBullet", "Enemy", { size = 1.2, color = "#FF5038" },
                       { speed = 600, hitDamage = 20 }),
  TurretBullet = bullet("TurretBullet", "Enemy", { size = 1.8, color = "#FF5038" }, {
    speed = 600, autoDestroyTime = 5, hitDamage = 20,
  }),
  -- Never fired: a gun turret leads its target by the speed of its bullets, which it reads from these.
  TurretBulletLead = object "TurretBulletLead" { Gunvard_Projectile { speed = 600 } },
  AllyBulletLead = object "AllyBulletLead" { Gunvard_Projectile { speed = 700 } },

  AllyMissile = missile("AllyMissile", "Ally", { model = "Short1", scale = 2 }, performance(300, 80, 50)),
  EnemyMissileEasy = enemy_missile("EnemyMissileEasy", 150, 30, 500),
  EnemyMissileMedium = enemy_missile("EnemyMissileMedium", 180, 40, 1500),
  EnemyMissileHard = enemy_missile("EnemyMissileHard", 210, 50, 3000),
  EnemyMissileUltimate = enemy_missile("EnemyMissileUltimate", 240, 60, 3000),
  TurretMissile = turret_missile("TurretMissile", "Enemy", 600),
  TurretMissileWeak = turret_missile("TurretMissileWeak", "Enemy", 250),
  TurretMissileAlly = turret_missile("TurretMissileAlly", "Ally", 50),

  Flare = object "Flare" {
    effects.flare(1),
    effects.flare_burst(0.7),
    -- What a diverted missile bursts on.
    object "Heat" { layer = "Ally", SphereCollider { radius = 5 } },
  },
}

for i, short in ipairs(catalogue.short) do
  local long = catalogue.long[i]
  weapons["Short" .. i] = missile(short.name, "Player", { model = "Short" .. i },
                                  performance(short.speed, short.turn, short.damage))
  weapons["Long" .. i] = missile(long.name, "Player", { model = "Long" .. i },
                                 performance(long.speed, long.turn, long.damage, { trackDelay = 0.5 }))
  -- It sees all round, because its target may be behind the jet.
  weapons["Super" .. i] = missile("Super " .. short.name, "Player", { model = "Super", blast = "SuperHit" },
    performance(short.speed * 1.4, 220, short.damage * 10, {
      sightViewAngle = 181, sightDistance = 100000, guidanceType = "Pursuit", autoDestroyTime = 40,
      fireClip = "weapons/super_missile_launch", fireVolume = 1,
    }))
end

return weapons
