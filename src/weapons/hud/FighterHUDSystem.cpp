/*
 * Turns the jet's motion and attitude into instrument readings. Each physics step feeds its
 * position to the velocity meter, and each frame takes the velocity from there for the speed and
 * the flight path marker. The ladder and the heading strip follow only while the cockpit flag is
 * set, and ShowCockpitHUDInterface switches that flag together with the panel. OnStart has to run
 * before any of this, since it starts the meter, finds the camera and fills in the scales.
 */
#include "weapons/hud/FighterHUDSystem.h"

#include "engine/core/Text.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/run/Temp.h"
#include "missions/cameras/CameraManager.h"

namespace zelmar {
namespace {

constexpr float kKilometresPerHour = 3.6f;
constexpr float kLowAltitude = 1100;
/// The ladder's offset at level flight, reached over the 90 degrees from straight up.
constexpr float kLadderUnitsAtLevel = 125;
// This is 125 / 90, so it must change together with kLadderUnitsAtLevel.
constexpr float kLadderUnitsPerDegree = 1.3888888f;
constexpr float kStripUnitsPerDegree = 1.5f;
constexpr float kFullCircle = 360;

void SetRoll(SceneObject& object, float degrees) {
  object.SetLocalEulerAngles(Vec3(Vec2(object.LocalEulerAngles()), degrees));
}

/// Clockwise from +z, from 0 to 360.
float Heading(Vec3 forward) {
  const Vec3 level = ProjectOnPlane(forward, kUp);
  const float angle = Angle(level, kForward);
  // Angle gives 0 to 180 and cannot tell left from right; more than 90 from the right means a
  // westward course. Facing west, 90 from +z and 180 from the right give 270.
  return Angle(level, kRight) > 90 ? 360 - angle : angle;
}

}  // namespace

void FighterHUDSystem::VectorHUDInfo::Describe(TypeInfo<VectorHUDInfo>& type) {
  type.Field("vector", &VectorHUDInfo::vector)
      .Field("vectorPanel", &VectorHUDInfo::vectorPanel)
      .Field("vectorSensitive", &VectorHUDInfo::vectorSensitive);
}

void FighterHUDSystem::SpeedAndAltInfo::Describe(TypeInfo<SpeedAndAltInfo>& type) {
  type.Field("speedText", &SpeedAndAltInfo::speedText).Field("altText", &SpeedAndAltInfo::altText);
}

void FighterHUDSystem::CockpitHUDInfo::Describe(TypeInfo<CockpitHUDInfo>& type) {
  type.Field("cockpitPanel", &CockpitHUDInfo::cockpitPanel)
      .Field("hLinesParent", &CockpitHUDInfo::hLinesParent)
      .Field("hLinesChild", &CockpitHUDInfo::hLinesChild)
      .Field("DirectionSteps", &CockpitHUDInfo::DirectionSteps)
      .Field("directionText", &CockpitHUDInfo::directionText);
}

void FighterHUDSystem::Describe(TypeInfo<FighterHUDSystem>& type) {
  type.Field("speedSlider", &FighterHUDSystem::speedSlider)
      .Field("altitudeSlider", &FighterHUDSystem::altitudeSlider)
      .Field("lowAltitudeWarning", &FighterHUDSystem::lowAltitudeWarning)
      .Field("HUDCanvas", &FighterHUDSystem::HUDCanvas)
      .Field("HUD_Camera", &FighterHUDSystem::HUD_Camera)
      .Field("mainCamera", &FighterHUDSystem::mainCamera)
      .Field("vectorHUDInfo", &FighterHUDSystem::vectorHUDInfo)
      .Field("speedAndAltInfo", &FighterHUDSystem::speedAndAltInfo)
      .Field("cockpitHUDInfo", &FighterHUDSystem::cockpitHUDInfo)
      .ReadOnly("HlineTextArray", &FighterHUDSystem::HlineTextArray)
      .ReadOnly("HLinesOneDegreeValue", &FighterHUDSystem::HLinesOneDegreeValue)
      .ReadOnly("HlinesFullDegreeValue", &FighterHUDSystem::HlinesFullDegreeValue)
      .ReadOnly("DirectionStepPerDegreeDistance", &FighterHUDSystem::DirectionStepPerDegreeDistance)
      .ReadOnly("IfUpdateCockpitHUD", &FighterHUDSystem::IfUpdateCockpitHUD)
      .Operation("ShowCockpitHUDInterface", &FighterHUDSystem::ShowCockpitHUDInterface)
      .Operation("ResetFnc", &FighterHUDSystem::ResetFnc);
}

void FighterHUDSystem::OnCreate() {
  m_HlineTextArray = cockpitHUDInfo.hLinesParent->GetComponentsInChildren<Text>();
}

void FighterHUDSystem::OnStart() {
  if (!mainCamera)
    mainCamera = CameraManager::Instance ? CameraManager::Instance->MainCamera() : Camera::Main();
  m_Fighter.Restart(Owner().Position());
  m_IfUpdateCockpitHUD = false;
  m_DirectionStepPerDegreeDistance = kStripUnitsPerDegree;
  m_HLinesOneDegreeValue = kLadderUnitsPerDegree;
  m_HlinesFullDegreeValue = kLadderUnitsAtLevel;
}

void FighterHUDSystem::ShowCockpitHUDInterface(bool value) {
  cockpitHUDInfo.cockpitPanel->SetActive(value);
  m_IfUpdateCockpitHUD = value;
}

// The speed reads 0 while the jet is being levelled off near the ground.
void FighterHUDSystem::OnPhysicsStep() {
  // Restarting from the very position that is measured next leaves no distance travelled, which is
  // what brings the reading to 0.
  if (Temp::IsPlayerNearGround) m_Fighter.Restart(Owner().Position());
  m_Fighter.Measure(Owner().Position());
}

void FighterHUDSystem::OnFrame() {
  UpdateSpeedAndAlt();
  Update_FPV_HUD();
  UpdateCockpitHUD();
}

void FighterHUDSystem::UpdateCockpitHUD() {
  if (!m_IfUpdateCockpitHUD) return;
  UpdateLadder();
  UpdateHeading();
}

void FighterHUDSystem::UpdateSpeedAndAlt() {
  // Only motion along the nose counts: 200 m/s ahead with 30 m/s of sideslip reads 720 km/h, and
  // sliding backwards reads negative.
  const float speed = Owner().ToLocalDirection(m_Fighter.Velocity()).z * kKilometresPerHour;
  const float altitude = Owner().Position().y;
  speedAndAltInfo.speedText->SetText(ToText(speed, 0) + " km/h");
  speedAndAltInfo.altText->SetText(ToText(altitude, 0) + " m");
  speedSlider->SetValue(speed);
  altitudeSlider->SetValue(altitude);
  speedForEvasiveManeuver = speed;
  lowAltitudeWarning->SetActive(altitude <= kLowAltitude);
}

void FighterHUDSystem::Update_FPV_HUD() {
  // The direction is normalized, so speed does not move the marker. With a sensitivity of 15,
  // flight straight along the nose gives a point 15 units beyond the canvas on its z axis, and 10
  // degrees of sideslip shifts it sideways by about 2.6.
  const Vec3 path = Normalized(Owner().ToLocalDirection(m_Fighter.Velocity()));
  const Vec3 screen = HUD_Camera->WorldToScreen(HUDCanvas->Position() + path * vectorHUDInfo.vectorSensitive);
  vectorHUDInfo.vector->SetAnchoredPosition(
      vectorHUDInfo.vectorPanel->ScreenToLocal(Vec2(screen)).value_or(Vec2()));
}

void FighterHUDSystem::UpdateLadder() {
  const float roll = mainCamera->Owner().EulerAngles().z;
  SetRoll(*cockpitHUDInfo.hLinesParent, -roll);
  // The numbers roll the other way from their parent, so the two cancel and the digits stay
  // upright.
  for (const Ref<Text>& number : m_HlineTextArray) SetRoll(number->Owner(), roll);

  Vec3 position = cockpitHUDInfo.hLinesChild->LocalPosition();
  // Level flight gives 90 * 1.3888888 - 125, which is about 0; a climb of 30 degrees gives about
  // -41.7, and straight up gives -125.
  position.y = m_HLinesOneDegreeValue * Angle(Owner().Forward(), kUp) - m_HlinesFullDegreeValue;
  cockpitHUDInfo.hLinesChild->SetLocalPosition(position);
}

void FighterHUDSystem::UpdateHeading() {
  const float heading = Heading(Owner().Forward());
  cockpitHUDInfo.directionText->SetText(std::to_string(RoundToInt(heading)));
  for (int i = 0; i < cockpitHUDInfo.DirectionSteps.Count(); ++i) {
    const float stripLength = kFullCircle * m_DirectionStepPerDegreeDistance;
    // Mark i stands for i * 90 degrees. At heading 350 north comes to -525, and one strip length
    // of 540 more puts it at 15, ten degrees right of the middle.
    float x = (i * 90 - heading) * m_DirectionStepPerDegreeDistance;
    // One wrap is enough for four marks, as the heading stays within 0 to 360. A mark exactly
    // opposite goes through both steps and ends at 270.
    if (x >= stripLength / 2) x -= stripLength;
    if (x <= -stripLength / 2) x += stripLength;
    UiRect& mark = *cockpitHUDInfo.DirectionSteps[i];
    mark.SetAnchoredPosition({x, mark.AnchoredPosition().y});
  }
}

void FighterHUDSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

}  // namespace zelmar
