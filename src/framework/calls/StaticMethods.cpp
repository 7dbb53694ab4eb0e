/*
 * Holds the shared game operations: debug lines, pausing, crash falls, guarded callbacks and the
 * device preset. Debug output goes through one writer that asks IsDebugging. Pausing and falling
 * keep run-wide state, namely the time scale to resume at and a table of falls keyed by body. A
 * fall must be ended before another begins on the same body, since the table also holds the
 * rotation that puts the model back.
 */
#include "framework/calls/StaticMethods.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

constexpr int kMostTumbleDegrees = 50;
constexpr int kMostRollDegrees = 360;

/// A crash fall under way, and what it takes to undo it.
struct Fall {
  Ref<Tween> noseDive, spin;
  // The model's local rotation before the spin began, which EndFall writes back.
  Quat modelRotation;
};

// Holds only scales above 0, so a resume cannot leave the clock stopped.
RunWide<float> _prvTimeScale{1};
RunWide<std::map<Ref<RigidBody>, Fall>> g_Falls;

void WriteDebugLine(LogLevel level, std::string_view message, std::string_view color) {
  if (StaticMethods::IsDebugging())
    WriteLog(level, fmt::format("[<color={}>Velor-{}</color>]\n----------------", color, message));
}

// Does nothing for a body with no recorded fall, so it can be called before each start as well as
// at the end.
void EndFall(Ref<RigidBody> body, Ref<SceneObject> model) {
  // Taking the entry out of the table means a second end finds nothing to undo.
  const auto entry = g_Falls->extract(body);
  if (!entry) return;
  const Fall& fall = entry.mapped();
  // Both tweens stop before the rotation is restored; a spin still running would turn the model
  // away from it again.
  if (fall.noseDive) fall.noseDive->Kill();
  if (fall.spin) fall.spin->Kill();
  if (model) model->SetLocalRotation(fall.modelRotation);
}

// The nose dive turns the body's owner in the world while the spin turns the model locally, so the
// two add up on screen.
void BeginFall(Ref<RigidBody> body, Ref<SceneObject> model, const FallSettings& settings) {
  const auto draw = [](bool wanted, int most) {
    return wanted ? static_cast<float>(Random().Range(-most, most)) : 0;
  };
  // An axis that was not chosen gets 0 and does not turn. X and Y are drawn between -50 and 50
  // degrees, Z between -360 and 360.
  const Vec3 spin{draw(settings.randomX, kMostTumbleDegrees), draw(settings.randomY, kMostTumbleDegrees),
                  draw(settings.randomZ, kMostRollDegrees)};
  // Heading and roll are read now and handed back as tween targets, so that the dive changes only
  // the pitch.
  const Vec3 angles = body->Owner().EulerAngles();

  body->SetKinematic(false);
  // A body destroyed in mid-fall leaves its entry behind, so dead keys are cleared whenever a new
  // fall starts.
  std::erase_if(*g_Falls, [](const auto& entry) { return !entry.first; });
  (*g_Falls)[body] = {
      .noseDive =
          TweenRotation(body->Owner(), {settings.fallingPitch, angles.y, angles.z}, settings.noseDiveSeconds),
      .spin = TweenRotation(model, spin, settings.spinSeconds, Space::Local, Turn::AsWritten)
                  .Relative()
                  .Eased(Ease::Linear)
                  .Looped(settings.spinLoops, Loop::Incremental),
      .modelRotation = model->LocalRotation(),
  };
}

}  // namespace

bool StaticMethods::IsDebugging() { return *IsMustDebug || Is::DebugBuild(); }

void StaticMethods::DebugLog(std::string_view message, std::string_view color) {
  WriteDebugLine(LogLevel::Info, message, color);
}

void StaticMethods::DebugLogWarning(std::string_view message, std::string_view color) {
  WriteDebugLine(LogLevel::Warning, message, color);
}

void StaticMethods::DebugLogError(std::string_view message, std::string_view color) {
  WriteDebugLine(LogLevel::Error, message, color);
}

void StaticMethods::PauseGame(bool paused) {
  // The flag follows each call, even when the clock already stands still.
  Is::GamePaused = paused;
  // Pausing what already stands still must not make "standing still" the speed to resume at.
  if (paused && Time::Scale() > 0) _prvTimeScale = Time::Scale();
  // At scale 1.5, a first pause stores 1.5 and sets 0, a second pause stores nothing, and the
  // resume returns to 1.5.
  Time::SetScale(paused ? 0 : *_prvTimeScale);
}

void StaticMethods::ForgetPausedTimeScale() { _prvTimeScale = 1; }

void StaticMethods::ToggleCanvasGroup(Ref<CanvasGroup> group, bool on, bool interactable) {
  group->alpha = on ? 1 : 0;
  // A hidden group takes no touches, even if the caller passes interactable as true.
  group->interactable = group->blocksTouches = on && interactable;
}

void StaticMethods::ToggleRigidbodyFallSequence(Ref<RigidBody> body, bool falling, Ref<SceneObject> model,
                                                const FallSettings& settings) {
  // Gravity, damping and velocities are written on ending as well as on starting, so the settings
  // passed when ending a fall matter too.
  body->SetUsesGravity(falling);
  body->linearDamping = settings.linearDamping;
  body->angularDamping = settings.angularDamping;
  body->SetVelocity(settings.linearVelocity);
  body->SetAngularVelocity(settings.angularVelocity);

  // Must come before BeginFall. Otherwise a restart in mid-fall would record the half-turned model
  // as its upright rotation, and the old tweens would keep running.
  EndFall(body, model);
  if (falling) BeginFall(body, model, settings);
}

void StaticMethods::InvokeAction(const Callback<>& action, const Object& owner) {
  constexpr std::string_view kEntry = "Callback";
  const Handle target = action.Owner();
  // A call without an owner is a bare function: it has no target to be tested.
  if (target.serial == 0 || !target.Find()) {
    // An entirely empty callback, with neither target nor function, is ignored without a line; a
    // bare function is refused with one.
    if (target.serial != 0 || action) DebugLog(fmt::format("{} Target is null", kEntry), Colors::Magenta);
    return;
  }
  if (!action) return DebugLog(fmt::format("{} Method is null", kEntry), Colors::Magenta);
  DebugLog(owner.Name() + " Action is performed: ", Colors::Green);
  action();
}

void StaticMethods::InvokeEvent(Event<>& event, bool safe) {
  // Dead calls go first, so that the emptiness test counts only calls with a live target. This
  // changes the caller's event for good.
  event.Calls().RemoveDead();
  if (event.Calls().IsEmpty()) return;
  safe ? event.InvokeGuarded() : event.Invoke();
}

void StaticMethods::OpenStorePage() {
  ThisDevice().OpenAddress("market://details?id=" + ThisDevice().Facts().applicationId);
}

void StaticMethods::SetQuality() {
  constexpr int kAmpleMegabytes = 3072;
  constexpr int kModestMegabytes = 2048;
  constexpr int kBestPerformance = 3;
  Platform& platform = Engine::Get().GetPlatform();
  const int memory = platform.GetDevice().Facts().memoryMegabytes;
  // Each limit reached adds one: 4096 MB gives 0, 3072 gives 1 and 2048 gives 2. The stored
  // performance is then 3, 2 or 1, and only the first case runs at 60 frames.
  const int shortfall = (memory <= kAmpleMegabytes) + (memory <= kModestMegabytes);

  Quality::SetLevel(0);
  if (shortfall > 0) Quality::SetMipmapLimit(shortfall);
  platform.GetDisplay().SetTargetFrameRate(shortfall > 0 ? 30 : 60);
  Prefs::Store().SetInt("DevicePerformance", kBestPerformance - shortfall);
}

}  // namespace zelmar
