#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace zelmar {

class SceneObject;
template <class T>
class TypeInfo;

/// The calls that repeat for as long as a component runs.
enum class Phase { PhysicsStep, Frame, LateFrame };
inline constexpr int kPhaseCount = 3;

/// The `TypeInfo::Order` of the engine's own components, which are ready before the game's are created.
inline constexpr int kEngineOrder = -1000;

/// A piece of behaviour on a scene object. Override the `On` functions that you need; an exception
/// ends only the call it leaves.
class Component : public Object {
 public:
  using ReflectionRoot = Component;
  static void Describe(TypeInfo<Component>& type);

  /// The object that carries this component. Not available in constructors.
  SceneObject& Owner() const { return *m_Owner; }
  /// The owner's name.
  const std::string& Name() const override;
  std::string Label() const override;

  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object: the time between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return m_Running; }

  /// Runs the routine up to its first wait. It goes on while the component is disabled and ends when
  /// the object is deactivated; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Delayed calls, in game seconds. Unlike routines they outlast deactivation and `StopAllRoutines`.
  RoutineHandle CallLater(float seconds, Callback<> call);
  RoutineHandle CallRepeatedly(float firstSeconds, float intervalSeconds, Callback<> call);
  /// Calls a reflected operation; this is how wiring in data delays a call.
  void CallByName(const std::string& operation, float seconds);
  void CancelCalls();

 private:
  friend class SceneObject;
  friend class World;

  /// Once, inside the call that first makes the object active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first repeated call and after the whole scene has been created.
  virtual void OnStart() {}
  // These defaults take the component off the phase's list, so that idle components cost nothing.
  virtual void OnPhysicsStep() { Ignore(Phase::PhysicsStep); }
  virtual void OnFrame() { Ignore(Phase::Frame); }
  virtual void OnLateFrame() { Ignore(Phase::LateFrame); }
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Whatever is destroyed along with the component is still there.
  virtual void OnDestroy() {}

  /// The application's state, told to every component on an active object.
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnBackgroundChanged(bool /*inBackground*/) {}
  virtual void OnQuit() {}

  enum class Life : std::uint8_t { New, Creating, Created, Ending };
  static constexpr int kUnlisted = -1;
  static constexpr int kIgnored = -2;

  /// Makes whichever of the creation, enable and disable calls the present state asks for.
  void Refresh();
  void End();
  void Ignore(Phase phase);
  void Run(void (Component::*call)(), const char* activity);

  SceneObject* m_Owner = nullptr;
  /// The component's place in each phase's list.
  std::array<int, kPhaseCount> m_Places{kUnlisted, kUnlisted, kUnlisted};
  Life m_Life = Life::New;
  bool m_Enabled = true;
  bool m_Running = false;
  bool m_Started = false;
  bool m_HostsRoutines = false;
};

}  // namespace zelmar
