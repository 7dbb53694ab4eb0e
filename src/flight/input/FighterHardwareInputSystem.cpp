/*
 * Turns the chosen steering scheme, the keys and the on-screen throttle into the inputs that the
 * base class publishes. Each active frame reads one scheme into the raw roll and pitch, and
 * InvertedCheck then publishes them with the signs that the base class expects, so it has to run
 * after the reading. The throttle takes a separate path through OnPhysicsStep. Weapon, target,
 * camera and map requests leave as events, whose listeners do the work.
 */
#include "flight/input/FighterHardwareInputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"
#include "flight/input/JetTouchPad.h"
#include "flight/input/VirtualJoyStick.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "flight/jet/SafeEvent.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Enums.h"
#include "framework/run/Is.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/managers/CombatMode.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr float kTiltSmoothingSeconds = 0.01f;
/// The throttle is published to the hundredth.
constexpr float kHundredths = 100;
constexpr float kMostTiltBack = -0.5f;
constexpr float kMostTiltForward = 0.75f;

bool IsTutorial() { return SO_Scenes::Instance()->Tutorial->IsActive(); }

/// The tutorial lets the player steer only during the step that teaches it.
bool IsSteeringFrozen() {
  return IsTutorial() && (!Is::TutorialRotationInputStepStarted || Is::TutorialRotationInputStepCompleted);
}

bool IsEvasionRequested() { return FighterFlightSystem::leftEvading || FighterFlightSystem::rightEvading; }
// Wider than a request: evadingCam alone is enough to hold the tilt's roll at zero.
bool IsRolling() { return IsEvasionRequested() || FighterFlightSystem::evadingCam; }

}  // namespace

void FighterHardwareInputSystem::Describe(TypeInfo<FighterHardwareInputSystem>& type) {
  using Self = FighterHardwareInputSystem;
  type.Base<FighterBaseInputSystem>()
      .Field("dynamicStick", &Self::dynamicStick)
      .Field("jetTouchPad", &Self::jetTouchPad)
      .Field("isInverted", &Self::isInverted)
      .Field("engineAxis", &Self::engineAxis)
      .Field("yawAxis", &Self::yawAxis)
      .Field("rollAxis", &Self::rollAxis)
      .Field("pitchAxis", &Self::pitchAxis)
      .Field("ChangeMapButton", &Self::ChangeMapButton)
      .Field("MachineGunButton", &Self::MachineGunButton)
      .Field("MissileButton", &Self::MissileButton)
      .Field("MultiMissileButton", &Self::MultiMissileButton)
      .Field("SuperMissileButton", &Self::SuperMissileButton)
      .Field("ChangeTargetButton", &Self::ChangeTargetButton)
      .Field("ChangeMissileTypeButton", &Self::ChangeMissileTypeButton)
      .Field("ChangeViewButton", &Self::ChangeViewButton)
      .Field("m_ActiveHardwareFlag", &Self::m_ActiveHardwareFlag)
      .Field("isFiring", &Self::isFiring)
      .Field("selectedControls", &Self::selectedControls)
      .Field("m_EngineInputValue", &Self::m_EngineInputValue)
      .Field("m_RollInputValue", &Self::m_RollInputValue)
      .Field("m_PitchInputValue", &Self::m_PitchInputValue)
      .Field("sensitivity", &Self::sensitivity)
      .Field("mouseX", &Self::mouseX)
      .Field("mouseY", &Self::mouseY)
      .Field("baseMatrix", &Self::baseMatrix)
      .Field("_hasRotationInputReceived", &Self::_hasRotationInputReceived)
      .Operation("Calibrate", &Self::Calibrate)
      .Operation("FireBullets", &Self::FireBullets)
      .Operation("FireGeneralMissile", &Self::FireGeneralMissile)
      .Operation("SwtichTarget", &Self::SwtichTarget)
      .Operation("ChangeCamera", &Self::ChangeCamera)
      .Operation("ChangeMap", &Self::ChangeMap)
      .Operation("FireSuperMissile", &Self::FireSuperMissile)
      .Operation("HandleThrottleKeysInput", &Self::HandleThrottleKeysInput)
      .Operation("HandlePitchKeysInput", &Self::HandlePitchKeysInput)
      .Operation("HandleYawKeysInput", &Self::HandleYawKeysInput)
      .Operation("HandleRollKeysInput", &Self::HandleRollKeysInput)
      .Operation("HandleSingleMissileKeyInput", &Self::HandleSingleMissileKeyInput)
      .Operation("HandleMultiMissileKeyInput", &Self::HandleMultiMissileKeyInput)
      .Operation("HandleSuperMissileKeyInput", &Self::HandleSuperMissileKeyInput)
      .Operation("HandleKeysInput", &Self::HandleKeysInput)
      .Operation("HandleBulletsShootingKeyInput", &Self::HandleBulletsShootingKeyInput)
      .Operation("zStart", &Self::zStart)
      .Operation("zUpdate", &Self::zUpdate)
      .Operation("ActiveHardwareInput", &Self::ActiveHardwareInput)
      .Operation("InvertedCheck", &Self::InvertedCheck)
      .Operation("ResetFnc", &Self::ResetFnc);
}

void FighterHardwareInputSystem::HardwareAxis::Describe(TypeInfo<HardwareAxis>& type) {
  type.Field("positiveButton", &HardwareAxis::positiveButton)
      .Field("negativeButton", &HardwareAxis::negativeButton)
      .Field("positiveButtonIsDown", &HardwareAxis::positiveButtonIsDown)
      .Field("negativeButtonIsDown", &HardwareAxis::negativeButtonIsDown);
}

void FighterHardwareInputSystem::Calibrate() {
  // The inner rotation leads from -kForward to the present reading. Its inverse takes that reading
  // back to -kForward, so a device held as it was at calibration steers nowhere.
  baseMatrix = Inverse(FromToRotation(-kForward, Input::Get().Acceleration()));
}

void FighterHardwareInputSystem::ResetFnc() {
  // The pad and the stick are cleared too, or the next frame would read their old deflection back
  // into the values zeroed below. The calibration is kept.
  jetTouchPad->ResetInputs();
  dynamicStick->ResetInputs();
  SpeedControlInput = YawInput = PitchInput = RollInput = 0;
  mouseX = mouseY = m_RollInputValue = m_PitchInputValue = m_EngineInputValue = 0;
  isFiring = fire = isThrottlePressed = isDeThrottlePressed = false;
}

void FighterHardwareInputSystem::FireGeneralMissile() {
  LogInfo("FIRE");
  SafeEvent::Invoke(&LaunchMissileEvent);
}

void FighterHardwareInputSystem::FireSuperMissile() {
  // The handler's name serves this message alone, so it is looked up only in a debug build.
  if (Is::DebugBuild()) LogInfo("FIRE Super Missile: {}", SuperMissileHandlerName());
  SafeEvent::Invoke(&LaunchSuperMissileEvent);
}

// The coordinator's is the only handler with a name to give.
std::string_view FighterHardwareInputSystem::SuperMissileHandlerName() const {
  const Ref<FighterCenterControlSystem> coordinator = Owner().GetComponent<FighterCenterControlSystem>();
  const auto handler = &FighterCenterControlSystem::LaunchSuperMissileWithCameraChange;
  // Asks whether the event holds this very pair of object and method. If it has only other
  // listeners the answer is "unnamed", and with none it is "null".
  if (coordinator && LaunchSuperMissileEvent.Contains({&*coordinator, handler}))
    return "LaunchSuperMissileWithCameraChange";
  return LaunchSuperMissileEvent.HasListeners() ? "unnamed" : "null";
}

void FighterHardwareInputSystem::SwtichTarget() {
  LogInfo("SwtichTarget");
  SafeEvent::Invoke(&ChangeTargetEvent);
}

void FighterHardwareInputSystem::OnFrame() {
  // While the input is inactive, the roll and pitch published last stay in place. The throttle
  // does not pass through here, and goes on being updated by the physics step.
  if (!m_ActiveHardwareFlag) return;
  // The stick and the pad write over this, so only the tilt really loses its roll.
  if (IsRolling()) m_RollInputValue = 0;
  // Looked up every frame, so a change of controls takes effect during flight.
  selectedControls = UpdateSelectedControlsIndex();
  // While steering is frozen the raw pitch keeps its last value, and InvertedCheck still publishes
  // it.
  if (!IsSteeringFrozen()) ReadScheme();
  InvertedCheck();

  isFiring = fire;
  // The gun event is raised every active frame with the present state, not only when it changes,
  // so its listeners must bear repeated values.
  FireBullets();
  if (Input::Get().WentDown(ChangeMapButton)) ChangeMap();
}

void FighterHardwareInputSystem::OnPhysicsStep() {
  // Has to come first: UpdateAxisInput falls back on these flags when no key has just moved, and
  // that is how the on-screen throttle reaches the axis.
  RecordHeldKeys();
  m_EngineInputValue = UpdateAxisInput(engineAxis, 0);
  SpeedControlInput = Round(m_EngineInputValue * kHundredths) / kHundredths;
}

// The on-screen throttle and brake count as held keys, and so do the published steering axes.
void FighterHardwareInputSystem::RecordHeldKeys() {
  const Input& input = Input::Get();
  const auto record = [&input](HardwareAxis& axis, bool positive, bool negative) {
    // Written afresh from both sources at each step, so an on-screen button that is let go clears
    // its flag without any key stroke.
    axis.positiveButtonIsDown = positive || input.IsHeld(axis.positiveButton);
    axis.negativeButtonIsDown = negative || input.IsHeld(axis.negativeButton);
  };
  record(engineAxis, isThrottlePressed, isDeThrottlePressed);
  // Any deflection counts, however slight: a pitch of 0.01 marks the positive key as held, and a
  // pitch of 0 leaves it to the keys themselves.
  record(pitchAxis, PitchInput > 0, PitchInput < 0);
  record(yawAxis, YawInput > 0, YawInput < 0);
  record(rollAxis, RollInput > 0, RollInput < 0);
}

int FighterHardwareInputSystem::UpdateSelectedControlsIndex() {
  // A running combat mode decides the scheme; the stored preference, with the touch pad as its
  // default, counts only when there is none.
  if (const Ref<CombatMode> mode = CombatMode::Current()) return mode->selectedControls;
  return Prefs::Store().GetInt(PrefKeys::SelectedControls, static_cast<int>(Enums::Controls::Touchpad));
}

void FighterHardwareInputSystem::ReadScheme() {
  // A number that matches no scheme reads nothing, and the raw values stay as they were.
  switch (static_cast<Enums::Controls>(selectedControls)) {
    case Enums::Controls::Joystick: return ReadJoystick();
    case Enums::Controls::Touchpad: return ReadTouchPad();
    case Enums::Controls::Gyro: return ReadTilt();
  }
}

void FighterHardwareInputSystem::ReadJoystick() {
  // The stick is asked for an uninverted pitch because InvertedCheck applies isInverted later;
  // doing it here as well would cancel it out.
  const Vec2 stick = dynamicStick->GetInputVector(false);
  // A stick pushed fully right gives 1.2 here, which is published as -1.2.
  m_RollInputValue = stick.x * kStickRollGain;
  m_PitchInputValue = stick.y;
}

void FighterHardwareInputSystem::ReadTouchPad() {
  // mouseX is also the point from which the tilt's smoothing starts, so after a switch to tilt the
  // roll eases on from the pad's last value.
  m_RollInputValue = mouseX = jetTouchPad->GetXValue();
  m_PitchInputValue = mouseY = jetTouchPad->GetYValue();
}

void FighterHardwareInputSystem::ReadTilt() {
  const Vec2 tilt(baseMatrix * Input::Get().Acceleration());
  // The first tilt off level completes the tutorial's wait for steering. The flag makes sure that
  // the step is advanced only once, since this runs every frame.
  if (IsTutorial() && !_hasRotationInputReceived && tilt != Vec2(0)) {
    _hasRotationInputReceived = true;
    TutorialManager::Instance->TryToShowNextTutorialStep();
  }
  // Despite its name, sensitivity is the velocity that SmoothDamp carries from one frame to the
  // next, not a setting to tune.
  mouseX = Clamp(SmoothDamp(mouseX, tilt.x, sensitivity, kTiltSmoothingSeconds, Time::Delta()), -1, 1);
  // mouseX goes on following the tilt during an evasion, so afterwards the roll picks up at the
  // device's present attitude.
  m_RollInputValue = IsRolling() ? 0 : mouseX;
  m_PitchInputValue = mouseY = Clamp(tilt.y, kMostTiltBack, kMostTiltForward);
}

void FighterHardwareInputSystem::InvertedCheck() {
  // The raw roll is positive to the right and the published one to the left, so 0.5 becomes -0.5.
  // Inversion concerns the pitch alone.
  RollInput = -m_RollInputValue;
  PitchInput = isInverted ? -m_PitchInputValue : m_PitchInputValue;
  if (IsEvasionRequested()) m_RollInputValue = 0;
}

// A key counts in the step of its stroke however briefly it was down, and the brake wins.
float FighterHardwareInputSystem::UpdateAxisInput(HardwareAxis& axis, float /*axisValue*/) {
  const Input& input = Input::Get();
  // The throttle key only moves its flag and does not return, because the brake below may overrule
  // it: with W and S both held the result is -1.
  if (input.WentDown(axis.positiveButton)) {
    axis.positiveButtonIsDown = true;
  } else if (input.WentUp(axis.positiveButton)) {
    axis.positiveButtonIsDown = false;
  }
  if (input.WentDown(axis.negativeButton)) {
    axis.negativeButtonIsDown = true;
    return -1;
  }
  if (input.WentUp(axis.negativeButton)) {
    axis.negativeButtonIsDown = false;
    // Letting go of S while W is still held goes straight from -1 to 1, without a step at 0.
    return axis.positiveButtonIsDown ? 1 : 0;
  }
  if (axis.negativeButtonIsDown) return -1;
  return axis.positiveButtonIsDown ? 1 : 0;
}

void FighterHardwareInputSystem::HandleSingleMissileKeyInput() {
  if (Input::Get().WentDown(MissileButton)) FireGeneralMissile();
}

void FighterHardwareInputSystem::HandleMultiMissileKeyInput() {
  if (!Input::Get().WentDown(MultiMissileButton)) return;
  // Unlike the other missiles, these are not launched by an event of this class, and without a
  // ControlsHandler the key does nothing.
  if (const Ref<ControlsHandler> controls = ControlsHandler::Instance) controls->FireMultiMissiles();
}

void FighterHardwareInputSystem::HandleSuperMissileKeyInput() {
  if (Input::Get().WentDown(SuperMissileButton)) FireSuperMissile();
}

}  // namespace zelmar
