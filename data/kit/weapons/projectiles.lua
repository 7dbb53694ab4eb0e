-- Makes the templates of bullets and missiles.
local effects = require "kit/effects"

local projectiles = {}

-- What the shots of each side can hit.
local FOES = { Player = { "Enemy" }, Ally = { "Enemy" }, Enemy = { "Player", "Ally" } }

-- The sea is on the layer "Ground".
local function mask(side) return { "Terrain", "Ground", table.unpack(FOES[side]) } end

local function impact(effect, layers) return { template("effects/" .. effect), layers } end

-- side; size and color of the tracer; any fields of `Bullet`.
function projectiles.bullet(name, side, look, fields)
  return object(name) {
    layer = "Bullet",
    RigidBody {},
    Bullet(merge({
      collisionDetectLayer = mask(side),
      impactEffectInfoArray = {
        impact("BulletHitPlayer", "Player"),
        impact("BulletSplash", "Ground"),
        impact("BulletDust", "Terrain"),
        impact("BulletHit", "Everything"),
      },
    }, fields)),
    effects.tracer(look.size, look.color),
  }
end

-- `look` has the model, its scale, and `blast`, the effect of a hit on a unit. `fields` are those of
-- `Missile`.
function projectiles.missile(name, side, look, fields)
  local trails = {}
  for i, trail in ipairs { "Flame", "Smoke", "Line" } do
    trails[i] = { template(("trails/%s%s"):format(side == "Enemy" and "Hostile" or "", trail)), "Exhaust" }
  end
  local scale = look.scale or 1

  return object(name) {
    layer = "Bullet",
    RigidBody {},
    Missile(merge({
      _launcher = "Airplane", _faction = side == "Enemy" and "Enemy" or "Ally",
      collisionDetectLayer = mask(side), EjectVelocity = { 0, -5, 6 }, dropDelay = 0.2,
      trailEffectInfoArray = trails,
      hitEffectInfoArray = {
        impact("MissileHitPlayer", "Player"),
        impact("Splash", "Ground"),
        impact("GroundBlast", "Terrain"),
        impact(look.blast or "MissileHit", "Everything"),
      },
      playSelfDestructEffect = true, selfDestructEffectInfo = { effect = template "effects/Airburst" },
      _rotateMissileAfterFiring = true, _tRotationTarget = "Airframe", _rotationAngle = { 0, 0, 360 },
      mixerGroup = "Missile Sounds",
      fireClip = "weapons/missile_launch", fireVolume = 0.8, fireMinDistance = 120, fireMaxDistance = 2500,
      loopClip = "weapons/missile_flight_loop", loopVolume = 0.5, loopMinDistance = 50, loopMaxDistance = 900,
    }, fields)),
    object "Airframe" { model = "missiles/" .. look.model, scale = scale, layer = "Bullet" },
    object "Exhaust" { position = { 0, 0, -1.7 * scale } },
  }
end

return projectiles
