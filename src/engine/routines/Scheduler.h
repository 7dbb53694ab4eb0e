#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/routines/Routine.h"

namespace zelmar {

class SceneObject;

/// What ends a routine early. With none of these it runs on across scene loads.
struct RoutineTies {
  /// The routine ends at any step at which this object is destroyed or inactive.
  Ref<SceneObject> owner;
  /// `Scheduler::StopGroup` ends it, and so does the destruction of this object.
  Ref<Object> group;
  /// `Scheduler::StopHostedBy` ends it. `Component::StartRoutine` sets this.
  Ref<Object> host;
};

/// Runs every routine, in the order started.
class Scheduler : public System<Scheduler> {
 public:
  Scheduler();
  ~Scheduler();

  /// Runs the routine up to its first wait before returning.
  static RoutineHandle Start(Routine routine, const RoutineTies& ties = {});
  /// Makes the call once the wait is over: `Scheduler::After(RealSeconds(2), {this, &Panel::Close})`.
  static RoutineHandle After(Wait wait, Callback<> call, const RoutineTies& ties = {});
  static void StopGroup(Ref<Object> group);
  static void StopHostedBy(Ref<Object> host);

  bool IsRunning(RoutineHandle handle) const;
  void Stop(RoutineHandle handle);

  void RunFrame();
  void RunPhysicsStep();
  void RunEndOfFrame();

 private:
  struct Task;

  Task* Find(RoutineHandle handle) const;
  bool IsDue(const Task& task) const;
  void Step(Task& task);
  template <class Predicate>
  void StepWhere(Predicate isDue);
  void StopTiedTo(Ref<Object> RoutineTies::*tie, Ref<Object> object);

  /// In rising order of id.
  std::vector<std::unique_ptr<Task>> m_Tasks;
  std::uint64_t m_LastId = 0;
};

}  // namespace zelmar
