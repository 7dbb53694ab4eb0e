#include "framework/calls/Delay.h"

#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

Routine CallAfter(Wait wait, Callback<> callback) {
  co_await wait;
  callback();
}

Routine CallAfterFrames(int frames, Callback<> callback) {
  for (; frames > 0; --frames) co_await NextFrame();
  callback();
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
  host->StartRoutine(CallAfter(EndOfFrame(), std::move(callback)));
}

void Delay::Method_Tocsa(Callback<> callback, float seconds, Ref<SceneObject> owner) {
  if (seconds <= 0) return callback();
  Scheduler::After(Seconds(seconds), std::move(callback), TiedTo(owner));
}

void Delay::Method_Realtime_Tocsa(Callback<> callback, float seconds, Ref<SceneObject> owner) {
  RoutineHandle unused;
  Method_Realtime_Tocsa(std::move(callback), seconds, unused, owner);
}

void Delay::Method_Realtime_Tocsa(Callback<> callback, float seconds, RoutineHandle& handle,
                                  Ref<SceneObject> owner) {
  if (seconds <= 0) return callback();
  handle = Scheduler::After(RealSeconds(seconds), std::move(callback), TiedTo(owner));
}

void Delay::Method_OneFrame_Tocsa(Callback<> callback, Ref<SceneObject> owner) {
  Method_MultiFrame_Tocsa(std::move(callback), 1, owner);
}

void Delay::Method_MultiFrame_Tocsa(Callback<> callback, int frames, Ref<SceneObject> owner) {
  Scheduler::Start(CallAfterFrames(frames, std::move(callback)), TiedTo(owner));
}

void Delay::Kill_Tocsa_Method(Ref<SceneObject> owner) { Scheduler::StopGroup(owner); }

}  // namespace zelmar
