/*
 * Runs a callback after a wait in game seconds, real seconds or frames. The hosted methods start a
 * routine on a component; the others hand it to the scheduler, tied to an owner if there is one.
 * In the methods that take seconds, zero or less calls back before they return, without a routine.
 * Callers must therefore be ready for the callback to run inside their own call.
 */
#include "framework/calls/Delay.h"

#include <fmt/format.h>

#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/StaticMethods.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

/// A callback knows its object, not the name of its method.
std::string TargetOf(const Callback<>& callback) {
  // The target may be gone by the time a trace is written, so the result is tested before its
  // label is read.
  const Object* target = callback.Owner().Find();
  return target ? target->Label() : "a call without target";
}

void Trace(std::string_view message) {
  if (StaticMethods::IsDebugging()) LogInfo("{}", message);
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
Routine CallAfter(Wait wait, Callback<> callback) {
  co_await wait;
  callback();
}

Routine DelayMethod_Realtime_Tocsa(float seconds, Callback<> callback) {
  Trace(fmt::format("DelayMethod_Realtime_Tocsa waits {} s for {}", seconds, TargetOf(callback)));
  co_await RealSeconds(seconds);
  Trace(fmt::format("DelayMethod_Realtime_Tocsa invokes {}", TargetOf(callback)));
  callback();
}

// With 3 frames it logs 3, 2 and 1, waits a frame after each, then calls back. With zero or fewer
// it calls back in its first step.
Routine DelayMethod_MultiFrame_Tocsa(int frames, Callback<> callback) {
  for (; frames > 0; --frames) {
    StaticMethods::DebugLog(fmt::format("DelayMethod_MultiFrame_Tocsa frames left: {}", frames),
                            Colors::Grey);
    co_await NextFrame();
  }
  StaticMethods::DebugLog(fmt::format("DelayMethod_MultiFrame_Tocsa invokes {}", TargetOf(callback)),
                          Colors::Grey);
  callback();
}

Routine DelayMethod_MainThread_Tocsa(Callback<> callback) {
  // The call comes before the wait, so it belongs to the routine's first step and the frame
  // afterwards delays only the routine's end.
  callback();
  co_await NextFrame();
}

/// An owner that is already gone counts as none.
RoutineTies TiedTo(Ref<SceneObject> owner) { return {.owner = owner.Get()}; }

}  // namespace

void Delay::Method_Hosted(Callback<> callback, float seconds, Ref<Component> host) {
  if (seconds <= 0) return callback();
  host->StartRoutine(CallAfter(Seconds(seconds), std::move(callback)));
}

void Delay::Method_Realtime_Hosted(Callback<> callback, float seconds, Ref<Component> host) {
  if (seconds <= 0) return callback();
  host->StartRoutine(CallAfter(RealSeconds(seconds), std::move(callback)));
}

void Delay::Method_OneFrame_Hosted(Callback<> callback, Ref<Component> host) {
  // Waits for the end of a frame, whereas `Method_OneFrame_Tocsa` waits for the next one.
  host->StartRoutine(CallAfter(EndOfFrame(), std::move(callback)));
}

void Delay::Method_Tocsa(Callback<> callback, float seconds, Ref<SceneObject> owner) {
  if (seconds <= 0) return callback();
  Scheduler::After(Seconds(seconds), std::move(callback), TiedTo(owner));
}

void Delay::Method_Realtime_Tocsa(Callback<> callback, float seconds, Ref<SceneObject> owner) {
  if (seconds <= 0) return callback();
  Scheduler::Start(DelayMethod_Realtime_Tocsa(seconds, std::move(callback)), TiedTo(owner));
}

void Delay::Method_Realtime_Tocsa(Callback<> callback, float seconds, RoutineHandle& handle,
                                  Ref<SceneObject> owner) {
  // On this path `handle` is not assigned and keeps whatever it held before the call.
  if (seconds <= 0) return callback();
  // The owner is optional, so its label is read only when there is one.
  Trace(owner
            ? fmt::format("Method_Realtime_Tocsa: {} in {} s, tied to {}", TargetOf(callback), seconds,
                          owner->Label())
            : fmt::format("Method_Realtime_Tocsa: {} in {} s, tied to nothing", TargetOf(callback), seconds));
  handle = Scheduler::Start(DelayMethod_Realtime_Tocsa(seconds, std::move(callback)), TiedTo(owner));
}

void Delay::Method_OneFrame_Tocsa(Callback<> callback, Ref<SceneObject> owner) {
  Scheduler::After(NextFrame(), std::move(callback), TiedTo(owner));
}

void Delay::Method_MultiFrame_Tocsa(Callback<> callback, int frames, Ref<SceneObject> owner) {
  // There is no shortcut for zero frames: even then the callback goes through the scheduler and
  // keeps its tie to the owner.
  Scheduler::Start(DelayMethod_MultiFrame_Tocsa(frames, std::move(callback)), TiedTo(owner));
}

void Delay::Method_MainThread_Tocsa(Callback<> callback, Ref<SceneObject> owner) {
  Scheduler::Start(DelayMethod_MainThread_Tocsa(std::move(callback)), TiedTo(owner));
}

// Works by owner, not by callback or handle, so it cannot pick out one of several calls tied to
// the same object.
void Delay::Kill_Tocsa_Method(Ref<SceneObject> owner) { Scheduler::StopGroup(owner); }

}  // namespace zelmar
