/*
 * Draws the fighter's radar scope and raises the missile warning, once per frame in OnLateFrame.
 * With the scope shown, Draw first places the camera and the rings, then gives each tagged unit an
 * icon or an arrow at the edge. With it hidden, only the warning is kept up to date. Both the
 * camera and the rings depend on m_CurrentCircleScale, which FadeScaleEvent moves when it is
 * called from outside.
 */
#include "weapons/radar/FighterRadarSystem.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "framework/run/Constants.h"
#include "weapons/GroundDistance.h"
#include "weapons/missiles/Missile.h"

namespace zelmar {
namespace {

// Serves FadeScaleEvent in two ways: as a share of the remaining gap when there is no target, and
// as a plain amount of zoom when there is one.
constexpr float kZoomPerSecond = 3;
/// The warning shows half a clip after the sound begins, less this head start.
constexpr float kAlertHeadStartSeconds = 5;

}  // namespace

void FighterRadarSystem::CircleInfo::Describe(TypeInfo<CircleInfo>& type) {
  type.Field("circleTransform", &CircleInfo::circleTransform).Field("radius", &CircleInfo::radius);
}

void FighterRadarSystem::CircleInfoArray::Describe(TypeInfo<CircleInfoArray>& type) {
  type.Field("radarDetectCircle", &CircleInfoArray::radarDetectCircle)
      .Field("missileAttackCircle", &CircleInfoArray::missileAttackCircle)
      .Field("machineGunAttackCircle", &CircleInfoArray::machineGunAttackCircle);
}

void FighterRadarSystem::MapItemInfo::Describe(TypeInfo<MapItemInfo>& type) {
  type.Field("tag", &MapItemInfo::tag)
      .Field("unitSprite", &MapItemInfo::unitSprite)
      .Field("unitColor", &MapItemInfo::unitColor)
      .Field("useDirectionSprite", &MapItemInfo::useDirectionSprite)
      .Field("directionSprite", &MapItemInfo::directionSprite)
      .Field("directionSpriteColor", &MapItemInfo::directionSpriteColor);
}

void FighterRadarSystem::Describe(TypeInfo<FighterRadarSystem>& type) {
  type.Base<UnitMap>()
      .Field("radarCameraRoot", &FighterRadarSystem::radarCameraRoot)
      .Field("radarCamera", &FighterRadarSystem::radarCamera)
      .Field("mapPositon", &FighterRadarSystem::mapPosition)
      .Field("mapPositonOffSet", &FighterRadarSystem::mapPositionOffSet)
      .Field("directionPanel", &FighterRadarSystem::directionPanel)
      .Field("circleInfoArray", &FighterRadarSystem::circleInfoArray)
      .Field("mapItemInfos", &FighterRadarSystem::mapItemInfos)
      .Field("missileTag", &FighterRadarSystem::missileTag)
      .Field("missileAlertUI", &FighterRadarSystem::missileAlertUI)
      .Field("missileAlertAudio", &FighterRadarSystem::missileAlertAudio)
      .Field("RadarUIItemAnimationEvent", &FighterRadarSystem::RadarUIItemAnimationEvent)
      .ReadOnly("m_CurrentCircleScale", &FighterRadarSystem::Zoom)
      .Operation("FadeScaleEvent", &FighterRadarSystem::FadeScaleEvent);
}

FighterRadarSystem::FighterRadarSystem() {
  // IconSize turns this into 28.5 + 285 = 313.5 at zoom 1 and 28.5 + 142.5 = 171 at zoom 2. The
  // view is half as wide by then, so the icon looks as large as 342 would have before.
  mapItemSize = 285;
  mapSize = 0.35f;
}

void FighterRadarSystem::OnLateFrame() {
  if (IsShown()) return Draw();
  MissileAlertUpdate(IsUnderAttack(Tags::Missile));
}

void FighterRadarSystem::Draw() {
  // Has to run before the units are drawn, because Offset, IsInRange and DrawEdgeArrow all work in
  // the axes of radarCameraRoot.
  UpdateCamera();
  UpdateScope();
  for (const MapItemInfo& entry : mapItemInfos) {
    for (const Ref<SceneObject>& unit : FindAllWithTag(entry.tag)) DrawUnit(unit, entry);
    // While the scope is shown this is the only update of the warning, so mapItemInfos needs an
    // entry with missileTag.
    if (entry.tag == missileTag) MissileAlertUpdate(IsUnderAttack(missileTag));
  }
  // The loop above only reaches units that still turn up under a tag; the icons of the others are
  // left to this call.
  m_Icons.RemoveInvalid();
}

void FighterRadarSystem::UpdateCamera() {
  radarCamera->orthographicSize = Range() / m_CurrentCircleScale;
  const Vec3 jet = Owner().Position();
  Vec3 angles = radarCameraRoot->EulerAngles();
  // Only the heading follows the jet. The camera keeps its own tilt and height, so the scope stays
  // level when the jet banks or climbs.
  angles.y = Owner().EulerAngles().y;
  radarCameraRoot->SetPose({jet.x, radarCameraRoot->Position().y, jet.z}, Euler(angles));
}

void FighterRadarSystem::UpdateScope() {
  const float side = PlacePanel();
  const auto& [detection, missiles, gun] = circleInfoArray;
  for (const CircleInfo& ring : {detection, missiles, gun}) {
    // A ring whose radius equals Range() just fills the panel at zoom 1. One with half that radius
    // takes half the side, and fills it at zoom 2, in step with the camera.
    ring.circleTransform->SetSize(Vec2(side * ring.radius / Range() * m_CurrentCircleScale));
  }
  const float yaw = Owner().EulerAngles().y;
  const auto turnTo = [](SceneObject& object, float angle) {
    Vec3 angles = object.LocalEulerAngles();
    angles.z = angle;
    object.SetLocalEulerAngles(angles);
  };
  turnTo(*directionPanel, yaw);
  // The labels turn back by the same angle and so stay upright: at a yaw of 90 the panel has 90, a
  // label -90, and the sum is 0.
  for (const Ref<SceneObject>& label : directionPanel->Children()) turnTo(*label, -yaw);
}

Vec3 FighterRadarSystem::Offset(const SceneObject& unit) const {
  return radarCameraRoot->ToLocalDirection(unit.Position() - Owner().Position());
}

// The scope is square, and so is its range.
bool FighterRadarSystem::IsInRange(const SceneObject& unit) const {
  // Height and zoom play no part. With a range of 1000, a unit at 900 along both axes is inside,
  // although it is about 1273 away.
  const Vec3 offset = glm::abs(Offset(unit));
  return offset.x < Range() && offset.z < Range();
}

// Icons grow a little on the screen as the scope zooms in.
float FighterRadarSystem::IconSize() const { return mapItemSize * 0.1f + mapItemSize / m_CurrentCircleScale; }

void FighterRadarSystem::DrawUnit(Ref<SceneObject> unit, const MapItemInfo& entry) {
  const bool inRange = IsInRange(*unit);
  if (!inRange && !entry.useDirectionSprite) return m_Icons.Remove(unit);

  // Has to be asked before the drawing below, which gives the unit its icon.
  const bool isNew = !m_Icons.Has(unit);
  SceneObject& icon = inRange ? DrawIcon(unit, {entry.unitSprite, entry.unitColor, IconSize()},
                                         unit->Position(), unit->EulerAngles().y)
                              : DrawEdgeArrow(unit, entry);
  // A new icon sends its first animation event on a later frame, when it is drawn again.
  if (isNew) return;
  if (!inRange && entry.tag == missileTag) return icon.GetComponent<Animator>()->SetBool("flash", false);
  RadarUIItemAnimationEvent.Invoke(unit, icon);
}

SceneObject& FighterRadarSystem::DrawEdgeArrow(Ref<SceneObject> unit, const MapItemInfo& entry) {
  // The point is slid along its line to the edge of the square, then pulled in by half an icon.
  // With a range of 1000 and an icon of 100, an offset of (2000, 0, -500) is halved to (1000, 0,
  // -250) and ends at (950, 0, -250). Only units out of range come here, so the larger part is at
  // least Range() and the division does not meet zero.
  Vec3 point = Offset(*unit) * Vec3(1, 0, 1);
  const bool atSide = std::abs(point.x) >= std::abs(point.z);
  float& outward = atSide ? point.x : point.z;
  const float sign = Sign(outward);
  point *= Range() / std::abs(outward);
  outward = sign * (Range() - IconSize() / 2);

  // Gives 90 at the right edge, -90 at the left, 0 ahead and 180 behind.
  const float turn = atSide ? sign * 90 : 90 - sign * 90;
  return DrawIcon(unit, {entry.directionSprite, entry.directionSpriteColor, IconSize()},
                  radarCameraRoot->ToWorldPoint(point), radarCameraRoot->EulerAngles().y + turn);
}

bool FighterRadarSystem::IsUnderAttack(const std::string& tag) const {
  return std::ranges::any_of(FindAllWithTag(tag), [this](const Ref<SceneObject>& object) {
    const Ref<Missile> missile = object->GetComponent<Missile>();
    // A missile that has gone after a flare has another target, so it stops counting at once.
    return missile && missile->AttackTarget() == &Owner() && missile->AttackTargetTracking() &&
           IsInRange(*object);
  });
}

// A warning outlasts its cause until the sound has played out.
void FighterRadarSystem::MissileAlertUpdate(bool alert) {
  const bool sounding = missileAlertAudio->IsPlaying();
  if (!alert) {
    // The warning is hidden only when the threat and the sound are both over.
    if (!sounding) missileAlertUI->SetActive(false);
    return;
  }
  if (!sounding) {
    missileAlertAudio->Play();
    m_MissileAlertTimer = Time::Now() - kAlertHeadStartSeconds;
  }
  // With a clip of 12 seconds the timer starts at 5 and has to pass 6, so the warning appears
  // about one second into the sound. A clip shorter than 10 seconds shows it immediately.
  missileAlertUI->SetActive(missileAlertAudio->clip->Length() / 2 < Time::Now() - m_MissileAlertTimer);
}

void FighterRadarSystem::FadeScaleEvent(Ref<SceneObject> attackTarget) {
  // The step covers one frame, so the zoom moves at the intended pace only if this is called every
  // frame.
  const float step = kZoomPerSecond * Time::Delta();
  if (!attackTarget) {
    m_CurrentCircleScale = Lerp(m_CurrentCircleScale, 1, step);
    return;
  }
  const float distance = DistanceOnXZPlane(Owner().Position(), attackTarget->Position());
  const float gun = circleInfoArray.machineGunAttackCircle.radius;
  const float missiles = circleInfoArray.missileAttackCircle.radius;
  // Picks the smallest ring around the target. With radii of 1000 and 3000 and a range of 9000, a
  // target at 800 gives zoom 9, one at 2000 gives 3, and one at 3000 or beyond gives 1. The radii
  // must not be zero, as they divide the range below.
  const float shownRadius = distance <= gun ? gun : distance < missiles ? missiles : Range();
  m_CurrentCircleScale = MoveTowards(m_CurrentCircleScale, Range() / shownRadius, step);
}

}  // namespace zelmar
