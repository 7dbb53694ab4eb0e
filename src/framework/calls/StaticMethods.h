#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/RunWide.h"
#include "engine/math/Vector.h"
#include "engine/reflection/Event.h"
#include "framework/calls/Colors.h"

namespace zelmar {

class CanvasGroup;
class RigidBody;
class SceneObject;

/// How a jet that has been shot down falls.
struct FallSettings {
  float linearDamping = 0;
  float angularDamping = 0;
  Vec3 linearVelocity;
  Vec3 angularVelocity;
  float fallingPitch = 0;
  float noseDiveSeconds = 0;
  /// The model turns by a random amount about each chosen axis, once in `spinSeconds`, `spinLoops` times.
  bool randomX = false, randomY = false, randomZ = false;
  float spinSeconds = 0;
  int spinLoops = 1;
};

/// Operations that the whole game shares.
class StaticMethods {
 public:
  /// Debug lines are written in any build while this is set.
  static inline RunWide<bool> IsMustDebug;
  static bool IsDebugging();

  // Written only while debugging, in one of `Colors`.
  static void DebugLog(std::string_view message, std::string_view color);
  static void DebugLogWarning(std::string_view message, std::string_view color);
  static void DebugLogError(std::string_view message, std::string_view color);

  /// Stops the game clock, or gives it back the scale it had before it was stopped.
  static void PauseGame(bool paused);
  static void ResumeGame() { PauseGame(false); }
  /// Makes the next resume return to full speed, whatever an earlier scene was paused at.
  static void ForgetPausedTimeScale();

  /// Has the scene's mission manager put the player back, unless a reset is already under way.
  static void ResetMission();

  static void ToggleCanvasGroup(Ref<CanvasGroup> group, bool on, bool interactable);
  static void ShowCanvasGroup(Ref<CanvasGroup> group) { ToggleCanvasGroup(group, true, true); }
  static void ShowCanvasGroupNotInteractable(Ref<CanvasGroup> group) {
    ToggleCanvasGroup(group, true, false);
  }
  static void HideCanvasGroup(Ref<CanvasGroup> group) { ToggleCanvasGroup(group, false, false); }

  /// Starts a jet's crash fall, or ends it and sets the model straight again.
  static void ToggleRigidbodyFallSequence(Ref<RigidBody> body, bool falling, Ref<SceneObject> model,
                                          const FallSettings& settings);

  /// Makes the call, if there is one, and says so in a debug line. A call that has no live target is
  /// refused, with a debug line.
  static void InvokeAction(const Callback<>& action, const Object& owner);
  /// Drops the wired calls whose target is gone, and raises the event if any call is left.
  static void InvokeEvent(Event<>& event, bool safe);

  /// The game's own page in the store.
  static void OpenStorePage();

  /// A frugal graphics preset, chosen by the device's memory.
  static void SetQuality();

  // Markers that only matter while designing; in the game they do nothing.
  static void SetAsDirty(const Object& /*changed*/) {}
  static void PauseInEditor() {}
  static void ResumeInEditor() {}
};

}  // namespace zelmar
