/*
 * Takes a component through creation, enabling, disabling and destruction, and ties timed work to
 * it. Refresh works out from the life stage, the enabled flag and the owner's activity whether the
 * component should run, then updates the world's lists and makes the matching call. StartRoutine
 * ties a routine to the component as host, delayed calls are tied to it as group, and so
 * StopAllRoutines and CancelCalls do not touch each other's work.
 */
#include "engine/scene/Component.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

// Started at time 10 with 2 and 0.5, the calls fall due at 12, 12.5 and 13, even if the first is
// made at 12.1. Calls missed in a long frame are made up one per frame.
Routine RepeatCall(float firstSeconds, float intervalSeconds, Callback<> call) {
  // Counting from the time due, not from the frame that noticed it, keeps the rate exact.
  for (Wait due = Seconds(firstSeconds);; due.until += intervalSeconds) {
    co_await due;
    Guard(call.Owner().Find(), "a repeated call", call);
  }
}

}  // namespace

void Component::Describe(TypeInfo<Component>& type) {
  type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
      .Operation("CallByName", &Component::CallByName);
}

const std::string& Component::Name() const { return m_Owner->Name(); }

std::string Component::Label() const {
  return fmt::format("{} on \"{}\"", ReflectedType().Name(), m_Owner->Path());
}

void Component::SetEnabled(bool enabled) {
  // Before creation is complete just the flag changes; Refresh reads it once OnCreate has
  // returned.
  if (std::exchange(m_Enabled, enabled) != enabled && m_Life == Life::Created) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_Owner->IsActiveInHierarchy()) return {};
  // Set before Start, which runs the routine to its first wait, so that a StopAllRoutines called
  // in there takes effect.
  m_HostsRoutines = true;
  return Scheduler::Start(std::move(routine), {.host = this});
}

void Component::StopAllRoutines() {
  if (std::exchange(m_HostsRoutines, false)) Scheduler::StopHostedBy(this);
}

RoutineHandle Component::CallLater(float seconds, Callback<> call) {
  return Scheduler::After(Seconds(seconds), std::move(call), {.group = this});
}

RoutineHandle Component::CallRepeatedly(float firstSeconds, float intervalSeconds, Callback<> call) {
  return Scheduler::Start(RepeatCall(firstSeconds, intervalSeconds, std::move(call)), {.group = this});
}

void Component::CallByName(const std::string& operation, float seconds) {
  const OperationInfo* found = ReflectedType().FindOperation(operation, 0);
  if (!found) throw DataError(fmt::format("{} has no operation \"{}\"", Label(), operation));
  // The lookup is already done, so a wrong name throws in the caller and not after the delay.
  CallLater(seconds, {this, [this, found] { found->Invoke(*this); }});
}

void Component::CancelCalls() { Scheduler::StopGroup(this); }

// Any of the calls may switch things on or off again, so each step looks at the state afresh.
void Component::Refresh() {
  if (m_Life == Life::New && m_Owner->IsActiveInHierarchy()) {
    // A nested Refresh during OnCreate sees Creating, and so neither creates again nor enables too
    // early.
    m_Life = Life::Creating;
    Run(&Component::OnCreate, "OnCreate");
    // End may have been called inside OnCreate; its Ending must not be overwritten.
    if (m_Life == Life::Creating) m_Life = Life::Created;
  }
  if (!m_Owner->IsActiveInHierarchy()) StopAllRoutines();

  const bool shouldRun = m_Life == Life::Created && m_Enabled && m_Owner->IsActiveInHierarchy();
  // The flag changes before the calls below, so if OnEnable disables the component, the nested
  // Refresh sees it running and calls OnDisable.
  if (std::exchange(m_Running, shouldRun) == shouldRun) return;
  m_Owner->NoteHierarchyChange();
  if (shouldRun) {
    // Enlisting after OnEnable would put a component back on the lists that had disabled itself in
    // there.
    World::Get().Enlist(*this);
    Run(&Component::OnEnable, "OnEnable");
  } else {
    World::Get().Delist(*this);
    Run(&Component::OnDisable, "OnDisable");
  }
}

void Component::End() {
  // Ending makes Refresh switch a running component off. A component that was never created gets
  // no OnDestroy, and a second End does nothing.
  const Life before = std::exchange(m_Life, Life::Ending);
  if (before == Life::New || before == Life::Ending) return;
  Refresh();
  Run(&Component::OnDestroy, "OnDestroy");
  // OnDisable or OnDestroy may have started routines while the owner was still active.
  StopAllRoutines();
}

void Component::Ignore(Phase phase) {
  World::Get().Delist(*this, phase);
  m_Places[static_cast<int>(phase)] = kIgnored;
}

void Component::Run(void (Component::*call)(), const char* activity) {
  Guard(this, activity, [&] { (this->*call)(); });
}

}  // namespace zelmar
