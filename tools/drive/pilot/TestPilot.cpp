#include "drive/pilot/TestPilot.h"

#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "ai/units/NpcHandler.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/run/Constants.h"
#include "missions/player/PlayerHandler.h"
#include "missions/player/PowerUpsHandler.h"
#include "weapons/GroundDistance.h"
#include "weapons/flares/FighterFlaresSystem.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/health/FighterLifeSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/missiles/Missile.h"
#include "weapons/radar/EnvironmentAreaSettings.h"

namespace zelmar {
namespace {

constexpr double kSecondsBetweenTaps = 0.35;

// The errors, in degrees, that get the whole of an input.
constexpr float kFullTurnError = 14;
constexpr float kFullPitchError = 18;
constexpr float kSteepestDegrees = 38;
/// Further off the nose than this, the jet turns level before it climbs or dives.
constexpr float kAheadDegrees = 50;
constexpr float kBehindDegrees = 150;

constexpr float kRingBoostDistance = 450;
constexpr float kBoostDistance = 1500;
constexpr float kBrakeDistance = 700;
// An attack run is broken off at the first distance, and begun again at the second.
constexpr float kBreakOffDistance = 220;
constexpr float kRunInDistance = 900;
/// A quarry that chases the jet would keep it extending for ever, out of the battle area.
constexpr double kLongestExtensionSeconds = 6;
/// After that, the jet turns back and attacks for this long before it breaks off again.
constexpr double kShortestAttackSeconds = 4;
/// The aim is moved on from a target that is this many times as far away as the nearest.
constexpr float kFarTargetFactor = 1.6f;

constexpr float kGunRange = 1100;
constexpr float kGunDegrees = 4;
constexpr float kMostHeatShare = 0.85f;

/// A quarry this close and this far behind is on the jet's tail, where flying away only helps it.
constexpr float kTailDistance = 450;
constexpr float kTailDegrees = 110;

/// A salvo or a super missile is spent on a target that would take more short-range missiles than this.
constexpr int kMissilesWorthASalvo = 2;
constexpr int kMissilesWorthASuper = 6;

// The pilot turns for home this close to the edge of the battle area, and hunts again this far inside it.
constexpr float kEdgeDistance = 900;
constexpr float kBackInsideDistance = 2200;

constexpr float kFlareDistance = 420;
/// A friend this close, and this near the nose, is flown over or under; so is an enemy jet, closer still,
/// since the jet closes on those to shoot.
constexpr float kCollisionDistance = 400;
constexpr float kEnemyCollisionDistance = 180;
constexpr float kCollisionDegrees = 30;
constexpr float kShieldLifeShare = 0.5f;

Ref<SceneObject> NextRing(const FighterCenterControlSystem& center) {
  for (const Ref<SceneObject>& ring : center.waypoints) {
    if (ring && ring->IsActiveInHierarchy()) return ring;
  }
  return {};
}

/// A ship or a site that is going down keeps its tag for a while, but there is nothing left to shoot at.
/// A fighter that is shot down is left as it was.
bool IsWrecked(const SceneObject& unit) {
  const Ref<AIFighterLifeSystem> life = unit.GetComponentInParents<AIFighterLifeSystem>();
  return life && life->LifeCurrent() <= 0 && !unit.GetComponentInParents<AIFighterFlightSystem>();
}

Ref<SceneObject> NearestEnemy(Vec3 from) {
  List<Ref<SceneObject>> enemies = FindAllWithTag(Tags::Enemy);
  std::erase_if(enemies, [](const Ref<SceneObject>& enemy) { return IsWrecked(*enemy); });
  const auto distance = [from](const Ref<SceneObject>& enemy) { return Distance(from, enemy->Position()); };
  return enemies.empty() ? nullptr : *std::ranges::min_element(enemies, {}, distance);
}

List<Ref<Missile>> MissilesAfter(const SceneObject& unit) {
  List<Ref<Missile>> missiles = FindComponents<Missile>();
  std::erase_if(missiles, [&unit](const Ref<Missile>& missile) {
    return !missile->IsFired() || missile->AttackTarget() != &unit;
  });
  return missiles;
}

/// What will be left of a unit's life if everything that is on its way hits.
int LifeToTake(const SceneObject& unit) {
  const Ref<AIFighterLifeSystem> life = unit.GetComponentInParents<AIFighterLifeSystem>();
  int left = life ? life->LifeCurrent() : 1;
  for (const Ref<Missile>& missile : MissilesAfter(unit)) left -= missile->hitAttackTargetDamage;
  return left;
}

Ref<Missile> FirstLoaded(const List<FighterMissileSystem::MissileInfo>& mounts) {
  const auto mount = std::ranges::find_if(mounts, &FighterMissileSystem::MissileInfo::IsLoaded);
  return mount == mounts.end() ? nullptr : mount->MissileObject;
}

float DegreesOffNose(const SceneObject& jet, Vec3 point) {
  return Angle(jet.Forward(), point - jet.Position());
}

float Elevation(Vec3 direction) { return 90 - Angle(direction, kUp); }

/// From the nearest edge of the battle area; endless without one.
float DistanceToEdge(const SceneObject& jet) {
  const Ref<EnvironmentAreaSettings> area = FindComponent<EnvironmentAreaSettings>();
  if (!area) return std::numeric_limits<float>::infinity();
  const Vec3 offset = glm::abs(jet.Position() - area->Owner().Position());
  return std::min(area->validBattleAreaWidth / 2 - offset.x, area->validBattleAreaLength / 2 - offset.z);
}

}  // namespace

void TestPilot::Fly(PlayerHandler& player) {
  const SceneObject& jet = player.Owner();
  const FighterMissileSystem& missiles = *player.Scripts.FighterMissileSystem;
  const Ref<SceneObject> quarry = ChooseQuarry(jet, missiles);

  // As a player does when the boundary walls come into view.
  const float toEdge = DistanceToEdge(jet);
  if (toEdge < kEdgeDistance) m_Returning = true;
  if (toEdge > kBackInsideDistance) m_Returning = false;

  if (AvoidCollisions(jet)) {
    SetPace(false, false);
  } else if (const Ref<SceneObject> ring = NextRing(*player.Scripts.FighterCenterControlSystem)) {
    FlyThroughRing(jet, ring->Position());
  } else if (m_Returning) {
    SteerTowards(jet, ProjectOnPlane(-jet.Position(), kUp));
    SetPace(true, false);
  } else if (quarry) {
    Pursue(jet, *quarry);
  } else {
    SteerTowards(jet, ProjectOnPlane(-jet.Position(), kUp));
    SetPace(false, false);
  }
  Defend(player);
  LaunchMissiles(missiles);
  FireGun(player, quarry);
}

void TestPilot::FlyThroughRing(const SceneObject& jet, Vec3 ring) {
  SteerTowards(jet, ring - jet.Position());
  const bool linedUp = DegreesOffNose(jet, ring) < kFullTurnError;
  SetPace(linedUp && Distance(jet.Position(), ring) > kRingBoostDistance, false);
}

void TestPilot::Pursue(const SceneObject& jet, const SceneObject& quarry) {
  const Vec3 towards = quarry.Position() - jet.Position();
  const float distance = Length(towards);
  const float groundDistance = DistanceOnXZPlane(jet.Position(), quarry.Position());
  const bool tooSteep = std::abs(Elevation(towards)) > kSteepestDegrees;
  const double now = Time::PreciseRealNow();
  const bool mayBreakOff = now > m_ExtendingUntil + kShortestAttackSeconds;
  if (!m_Extending && mayBreakOff &&
      (distance < kBreakOffDistance || (tooSteep && groundDistance < kRunInDistance / 2))) {
    m_Extending = true;
    m_ExtendingUntil = now + kLongestExtensionSeconds;
  }
  if (groundDistance > kRunInDistance || now > m_ExtendingUntil) m_Extending = false;

  // Breaks towards it, slowing, so that it overshoots. Only a jet sits on a tail: a ship or a gun that the
  // jet has just flown over is left behind as usual, or the jet would circle above it for ever.
  const bool flies = quarry.GetComponentInParents<NpcHandler>() != nullptr;
  if (flies && distance < kTailDistance && DegreesOffNose(jet, quarry.Position()) > kTailDegrees) {
    m_Extending = false;
    Tap("Evade Button");
    SteerTowards(jet, towards);
    return SetPace(false, true);
  }

  const bool ahead = DegreesOffNose(jet, quarry.Position()) < kAheadDegrees;
  SteerTowards(jet, m_Extending ? ProjectOnPlane(-towards, kUp) : towards);
  SetPace(m_Extending || (ahead && distance > kBoostDistance), !m_Extending && distance < kBrakeDistance);
}

void TestPilot::SteerTowards(const SceneObject& jet, Vec3 direction) {
  float turn = SignedAngle(ProjectOnPlane(jet.Forward(), kUp), ProjectOnPlane(direction, kUp), kUp);
  // Right behind, the side flips from frame to frame, and the stick with it: the jet would never turn.
  if (std::abs(turn) > kBehindDegrees) turn = std::copysign(std::abs(turn), m_LastTurn);
  m_LastTurn = turn == 0 ? m_LastTurn : turn;
  const float wanted = std::abs(turn) < kAheadDegrees ? Elevation(direction) : 0;
  const float climb = Clamp(wanted, -kSteepestDegrees, kSteepestDegrees) - Elevation(jet.Forward());
  m_Fingers.Steer({Clamp(turn / kFullTurnError, -1, 1), Clamp(climb / kFullPitchError, -1, 1)});
}

bool TestPilot::AvoidCollisions(const SceneObject& jet) {
  const auto inTheWay = [&jet](const SceneObject& other, float reach) {
    return Distance(jet.Position(), other.Position()) < reach &&
           DegreesOffNose(jet, other.Position()) < kCollisionDegrees;
  };
  Ref<SceneObject> obstacle;
  for (const Ref<SceneObject>& friendly : FindAllWithTag(Tags::Ally)) {
    if (inTheWay(*friendly, kCollisionDistance)) obstacle = friendly;
  }
  for (const Ref<SceneObject>& enemy : FindAllWithTag(Tags::Enemy)) {
    if (enemy->GetComponentInParents<NpcHandler>() && inTheWay(*enemy, kEnemyCollisionDistance))
      obstacle = enemy;
  }
  if (!obstacle) return false;
  const bool above = Elevation(obstacle->Position() - jet.Position()) > Elevation(jet.Forward());
  m_Fingers.Steer({0, above ? -1.0f : 1.0f});
  return true;
}

void TestPilot::SetPace(bool boost, bool brake) {
  m_Fingers.Hold("Throttle Button", boost);
  m_Fingers.Hold("Brake Button", brake);
}

Ref<SceneObject> TestPilot::ChooseQuarry(const SceneObject& jet, const FighterMissileSystem& missiles) {
  const Ref<SceneObject> nearest = NearestEnemy(jet.Position());
  const Ref<SceneObject> aimedAt = missiles.singleTargetStateInfo.target;
  if (!nearest || !aimedAt || !aimedAt->HasTag(Tags::Enemy) || IsWrecked(*aimedAt)) return nearest;

  const bool far = Distance(jet.Position(), aimedAt->Position()) >
                   kFarTargetFactor * Distance(jet.Position(), nearest->Position());
  if (!far) return aimedAt;
  if (DegreesOffNose(jet, nearest->Position()) < missiles.fieldOfView / 2) Tap("Target Button");
  return nearest;
}

void TestPilot::LaunchMissiles(const FighterMissileSystem& missiles) {
  const Ref<SceneObject> target = missiles.singleTargetStateInfo.LockedTarget();
  const Ref<Missile> next = FirstLoaded(missiles.generalMissileInfoArray);
  if (!target || missiles.CurrentAimMode() != FighterMissileSystem::AimMode::SingleTarget) return;

  const int life = LifeToTake(*target);
  const int needed = next ? life / next->hitAttackTargetDamage : 0;
  if (needed > kMissilesWorthASuper && missiles.SuperMissilesLeft() > 0) Tap("Super Button");
  if (needed > kMissilesWorthASalvo && FirstLoaded(missiles.specialMissileInfoArray)) Tap("Multi Button");
  if (life > 0 && next) Tap("Missile Button");
}

void TestPilot::FireGun(PlayerHandler& player, Ref<SceneObject> quarry) {
  const SceneObject& jet = player.Owner();
  const FighterMachineGunSystem& gun = *player.Scripts.FighterMachineGunSystem;
  const bool onTarget = quarry && Distance(jet.Position(), quarry->Position()) < kGunRange &&
                        DegreesOffNose(jet, quarry->Position()) < kGunDegrees;
  m_Fingers.Hold("Gun Button", onTarget && gun.Heat() < gun.maxHeat * kMostHeatShare);
}

// A button with nothing left behind it would offer an ad, so the stocks are looked at first.
void TestPilot::Defend(PlayerHandler& player) {
  const SceneObject& jet = player.Owner();
  const auto isClose = [&jet](const Ref<Missile>& missile) {
    return Distance(jet.Position(), missile->Owner().Position()) < kFlareDistance;
  };
  if (std::ranges::none_of(MissilesAfter(jet), isClose)) return;

  const FighterFlaresSystem& flares = *FighterFlaresSystem::Instance;
  const FighterLifeSystem& life = *player.Scripts.FighterLifeSystem;
  const bool hurt =
      static_cast<float>(life.LifeCurrent()) < static_cast<float>(life.lifeMax) * kShieldLifeShare;
  if (flares.flaresLeftNum > 0 && !flares.flaresLaunched) Tap("Flares Button");
  if (hurt && player.Scripts.PowerUpsHandler->_shieldsCurCount > 0) Tap("Shield Button");
}

void TestPilot::Tap(const std::string& button) {
  if (Time::PreciseRealNow() >= m_NextTapTime && m_Fingers.Tap(button))
    m_NextTapTime = Time::PreciseRealNow() + kSecondsBetweenTaps;
}

}  // namespace zelmar
