/*
 * Keeps started routines as tasks and resumes them when what they wait for has come. Start appends
 * a task and steps it at once; later steps come from RunFrame, RunPhysicsStep and RunEndOfFrame,
 * which select tasks by the kind of their wait. Stopping merely marks a task as ended. Tasks leave
 * the list in RunEndOfFrame alone, after its pass, so a running routine never loses its own frame.
 */
#include "engine/routines/Scheduler.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

/// Sixty frames of a sixtieth must count as one second.
constexpr double kRoundingSeconds = 1e-5;

Routine CallAfter(Wait wait, Callback<> call) {
  co_await wait;
  Guard(call.Owner().Find(), "a delayed call", call);
}

template <class T>
bool WasDestroyed(const Ref<T>& object) {
  // Serial 0 does not count as destroyed, so a tie that was left empty cuts nothing.
  return object.GetHandle().serial != 0 && !object;
}

bool IsCut(const RoutineTies& ties) {
  return WasDestroyed(ties.owner) || WasDestroyed(ties.group) || WasDestroyed(ties.host) ||
         (ties.owner && !ties.owner->IsActiveInHierarchy());
}

}  // namespace

// An ended task keeps its routine until the end of the frame, because the routine may still be running.
struct Scheduler::Task {
  std::uint64_t id;
  Routine routine;
  RoutineTies ties;
  Wait wait;
  std::int64_t suspendedInFrame = 0;
  bool ended = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Routine routine, const RoutineTies& ties) {
  Scheduler& scheduler = Get();
  RoutineHandle handle;
  handle.m_Id = ++scheduler.m_LastId;
  // Tasks are held by pointer because a routine may start others while Step still holds a
  // reference to its task, and the vector may then move its contents.
  scheduler.m_Tasks.push_back(std::make_unique<Task>(Task{handle.m_Id, std::move(routine), ties}));
  scheduler.Step(*scheduler.m_Tasks.back());
  return handle;
}

RoutineHandle Scheduler::After(Wait wait, Callback<> call, const RoutineTies& ties) {
  return Start(CallAfter(wait, std::move(call)), ties);
}

void Scheduler::StopGroup(Ref<Object> group) { Get().StopTiedTo(&RoutineTies::group, group); }

void Scheduler::StopHostedBy(Ref<Object> host) { Get().StopTiedTo(&RoutineTies::host, host); }

void Scheduler::StopTiedTo(Ref<Object> RoutineTies::*tie, Ref<Object> object) {
  // An empty reference would match the ties that were left empty and end those routines.
  if (!object) return;
  for (const auto& task : m_Tasks) task->ended |= task->ties.*tie == object;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  const Task* task = Find(handle);
  return task && !task->ended;
}

void Scheduler::Stop(RoutineHandle handle) {
  if (Task* task = Find(handle)) task->ended = true;
}

template <class Predicate>
void Scheduler::StepWhere(Predicate isDue) {
  // The count is fixed first: routines started during the pass have already been stepped by Start
  // and must not be stepped again.
  for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
    Task& task = *m_Tasks[i];
    if (!task.ended && isDue(task)) Step(task);
  }
}

void Scheduler::RunFrame() {
  StepWhere([this](const Task& task) { return IsDue(task); });
}

void Scheduler::RunPhysicsStep() {
  StepWhere([](const Task& task) { return task.wait.kind == Wait::Kind::PhysicsStep; });
}

void Scheduler::RunEndOfFrame() {
  StepWhere([](const Task& task) { return task.wait.kind == Wait::Kind::EndOfFrame; });
  // A task whose group is gone is dropped here without a further step, however long its wait; a
  // lost owner or host is noticed at the next step.
  std::erase_if(m_Tasks, [](const auto& task) { return task->ended || WasDestroyed(task->ties.group); });
}

Scheduler::Task* Scheduler::Find(RoutineHandle handle) const {
  // The binary search relies on Start appending rising ids. They begin at 1, so a default handle
  // with id 0 finds nothing.
  const auto found = std::lower_bound(m_Tasks.begin(), m_Tasks.end(), handle.m_Id,
                                      [](const auto& task, std::uint64_t id) { return task->id < id; });
  return found != m_Tasks.end() && (*found)->id == handle.m_Id ? found->get() : nullptr;
}

bool Scheduler::IsDue(const Task& task) const {
  // The frame test makes a wait with `until` 0, as from NextFrame, last from frame 10 to frame 11.
  // The rounding lets a wait until 2.0 end at 1.999995.
  const auto reached = [&task](double now) {
    return task.suspendedInFrame < Time::Frame() && now + kRoundingSeconds >= task.wait.until;
  };
  switch (task.wait.kind) {
    case Wait::Kind::GameClock: return reached(Time::PreciseNow());
    case Wait::Kind::RealClock: return reached(Time::PreciseRealNow());
    // There is no frame test here: a waiter goes on in the same pass if the other routine ended
    // earlier in it, otherwise in a later one.
    case Wait::Kind::OtherRoutine: return !IsRunning(task.wait.other);
    default: return false;
  }
}

void Scheduler::Step(Task& task) {
  // Stays null when a tie cuts the task, when the routine ends and when it throws; each of these
  // ends the task.
  const Wait* wait = nullptr;
  if (!IsCut(task.ties)) Guard(task.routine.Self(), "a routine", [&] { wait = task.routine.Resume(); });
  if (wait) task.wait = *wait;
  // Or-ing keeps the mark of a routine that stopped itself during Resume and then returned another
  // wait.
  task.ended |= !wait;
  task.suspendedInFrame = Time::Frame();
}

}  // namespace zelmar
