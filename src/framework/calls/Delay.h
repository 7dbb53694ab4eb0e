#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace zelmar {

class Component;
class SceneObject;

/// Calls made later. A delay of 0 or less calls at once, whatever the state of host or owner.
/// The `Realtime` forms run out during a pause too.
class Delay {
 public:
  // The wait is a routine of the host, and ends when the host's object is deactivated.

  static void Method_Hosted(Callback<> callback, float seconds, Ref<Component> host);
  static void Method_Realtime_Hosted(Callback<> callback, float seconds, Ref<Component> host);
  /// At the end of this frame.
  static void Method_OneFrame_Hosted(Callback<> callback, Ref<Component> host);

  // The wait is the scheduler's. The call is dropped if its owner is gone or inactive when it is made or
  // due; without an owner it comes even in another scene. A debug build traces the real-time and the
  // multi-frame waits.

  static void Method_Tocsa(Callback<> callback, float seconds, Ref<SceneObject> owner = {});
  static void Method_Realtime_Tocsa(Callback<> callback, float seconds, Ref<SceneObject> owner = {});
  /// Leaves `handle` as it is when the call is made at once.
  static void Method_Realtime_Tocsa(Callback<> callback, float seconds, RoutineHandle& handle,
                                    Ref<SceneObject> owner);
  /// In the next frame.
  static void Method_OneFrame_Tocsa(Callback<> callback, Ref<SceneObject> owner = {});
  static void Method_MultiFrame_Tocsa(Callback<> callback, int frames, Ref<SceneObject> owner = {});
  /// At once, as a scheduler task that then lasts one frame more.
  static void Method_MainThread_Tocsa(Callback<> callback, Ref<SceneObject> owner = {});

  static void Kill_Tocsa_Method(RoutineHandle handle) { handle.Stop(); }
  /// Ends the routines started in the object's group, which the calls above never are.
  static void Kill_Tocsa_Method(Ref<SceneObject> owner);
};

}  // namespace zelmar
