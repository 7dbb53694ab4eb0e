/*
 * Holds separate helpers for scenes: one takes its object out of builds that aren't debug builds,
 * one shows frame rate and time scale, one only exposes key bindings, and one moves its object.
 * They don't call each other. The counter deals with duplicates on creation, so that only
 * afterwards, on start, does it make itself last across scenes; from then on it measures every
 * frame.
 */
#include "framework/legacy/DebugTools.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "framework/run/Is.h"
#include "platform/Log.h"

namespace zelmar {
namespace {
// A direction shorter than this counts as zero, because dividing by such a length would give a
// meaningless or non-finite step.
constexpr float kShortestDirection = 1e-5f;
}

void IsDebugOnly::Describe(TypeInfo<IsDebugOnly>& type) {
  type.Field("_debugModeAction", &IsDebugOnly::_debugModeAction).Field("_onAwake", &IsDebugOnly::_onAwake);
}

void IsDebugOnly::OnCreate() {
  if (Is::DebugBuild()) return;
  switch (_debugModeAction) {
    case EnmGoActions::Destroy: Destroy(Owner()); break;
    case EnmGoActions::Deactivate: Owner().SetActive(false); break;
    default: LogError("Invalid mode selected in IsDebugOnly script."); break;
  }
  // Reached after an invalid mode as well, since the default case only logs. Debug builds have
  // returned before this.
  _onAwake.InvokeGuarded();
}

void FPSCounter::Describe(TypeInfo<FPSCounter>& type) {
  type.Field("_showFps", &FPSCounter::_showFps)
      .Field("_goFps", &FPSCounter::_goFps)
      .Field("_txtFPS", &FPSCounter::_txtFPS)
      .Field("_updateInterval", &FPSCounter::_updateInterval)
      .Field("_timer", &FPSCounter::_timer)
      .Field("_frames", &FPSCounter::_frames)
      .Field("_fps", &FPSCounter::_fps)
      .Field("_showTimeScale", &FPSCounter::_showTimeScale)
      .Field("_goTimeScale", &FPSCounter::_goTimeScale)
      .Field("_txtTimeScale", &FPSCounter::_txtTimeScale)
      .Operation("CalculateFPS", &FPSCounter::CalculateFPS)
      .Operation("CalculateTimeScale", &FPSCounter::CalculateTimeScale);
}

void EditorInputHandler::Describe(TypeInfo<EditorInputHandler>& type) {
  using Self = EditorInputHandler;
  type.Field("_destroySingleEnemyKey", &Self::_destroySingleEnemyKey)
      .Field("_destroySingleAllyKey", &Self::_destroySingleAllyKey)
      .Field("_destroyAllEnemyKey", &Self::_destroyAllEnemyKey)
      .Field("_destroyAllAllyKey", &Self::_destroyAllAllyKey)
      .Field("_destroyAllNPCsKey", &Self::_destroyAllNPCsKey)
      .Field("_destroyPlayerKey", &Self::_destroyPlayerKey);
}

// The counter kept from an earlier scene stays; one that comes with a later scene gives way.
void FPSCounter::OnCreate() {
  // The new counter is itself among those found, so a count of 2 means that another one already
  // exists.
  if (FindComponents<FPSCounter>().Count() >= 2) Destroy(Owner());
}

void FPSCounter::OnStart() {
  if (!Is::DebugBuild()) return Destroy(Owner());
  Owner().KeepAcrossScenes();
  if (_goFps) _goFps->SetActive(_showFps);
  if (_goTimeScale) _goTimeScale->SetActive(_showTimeScale);
}

void FPSCounter::OnFrame() {
  CalculateFPS();
  CalculateTimeScale();
}

void FPSCounter::CalculateFPS() {
  if (!_showFps) return;
  ++_frames;
  // Real time keeps the reading right while the game is slowed down or paused through the time
  // scale.
  _timer += Time::RealDelta();
  if (_timer < _updateInterval) return;
  // Divides by the time that really passed, not by the interval, so the overshoot of the last
  // frame does no harm: 31 frames in 0.516 s give 60.08. That is also why the timer can restart
  // from zero.
  _fps = static_cast<float>(_frames) / _timer;
  _txtFPS->SetText(fmt::format("FPS: {:.2f}", _fps));
  _timer = 0;
  _frames = 0;
}

void FPSCounter::CalculateTimeScale() {
  if (_showTimeScale) _txtTimeScale->SetText(fmt::format("TimeScale: {:.2f}", Time::Scale()));
}

void MoveTransform::Describe(TypeInfo<MoveTransform>& type) {
  type.Field("_direction", &MoveTransform::_direction).Field("_speed", &MoveTransform::_speed);
}

void MoveTransform::OnFrame() {
  // The rotation turns the object's own direction into a world direction. Dividing by its length
  // below leaves the speed to _speed alone: (0, 0, 1) and (0, 0, 4) both move 0.1 units in a 0.02
  // s frame at speed 5.
  const Vec3 direction = Owner().Rotation() * _direction;
  const float length = glm::length(direction);
  if (length < kShortestDirection) return;
  Owner().Move(direction / length * _speed * Time::Delta());
}

}  // namespace zelmar
