/*
 * Carries actions from other threads to the main one. `RunOnMainThread` runs an action directly
 * when it is already there; otherwise it hands it to the registered runner, which stores it in the
 * container its method calls for. `OnFrame` empties that container. The runner registers itself on
 * creation and withdraws on destruction, under a lock that the handover shares.
 */
#include "framework/app/MainThreadRunner.h"

#include <shared_mutex>
#include <thread>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr std::size_t kBatchCapacity = 64;
// Read during static initialisation, so the main thread must be the one that performs it.
const std::thread::id _mainThread = std::this_thread::get_id();

// A `Ref` belongs to the main thread, so the others find the runner here.
std::shared_mutex s_RunnerMutex;
MainThreadRunner* s_Runner = nullptr;

void SetRunner(MainThreadRunner* runner) {
  const std::unique_lock lock(s_RunnerMutex);
  s_Runner = runner;
}

}  // namespace

void MainThreadRunner::Describe(TypeInfo<MainThreadRunner>& type) {
  type.Field("_mainThreadMethod", &MainThreadRunner::_mainThreadMethod);
}

void MainThreadRunner::RunOnMainThread(Task action) {
  if (!action) return;
  if (std::this_thread::get_id() != _mainThread) {
    // Held until `Accept` returns, so a runner being destroyed waits in `SetRunner` and the
    // pointer stays valid. Being shared, it lets several threads hand over together.
    const std::shared_lock lock(s_RunnerMutex);
    if (!s_Runner) return LogError("Work from another thread is lost: there is no MainThreadRunner");
    return s_Runner->Accept(std::move(action));
  }
  try {
    action();
  } catch (const std::exception& error) {
    LogError("In work for the main thread: {}", error.what());
    throw;
  }
}

void MainThreadRunner::Accept(Task action) {
  if (_mainThreadMethod != MainThreadMethods::LockedThread) return Enqueue(std::move(action));
  const std::scoped_lock lock(_lock);
  _tasks.push_back(std::move(action));
}

void MainThreadRunner::OnCreate() {
  // Removes only this component, not its object.
  if (Instance) return Destroy(this);
  Instance = this;
  Owner().KeepAcrossScenes();
  _currentFrameTasks.reserve(kBatchCapacity);
  SetRunner(this);
}

void MainThreadRunner::OnDestroy() {
  // A rejected duplicate also gets here, and must not unregister the runner in use.
  if (Instance == this) SetRunner(nullptr);
}

void MainThreadRunner::OnFrame() {
  switch (_mainThreadMethod) {
    // Empties the queue before running anything, so work that arrives while the batch runs waits
    // for the next frame. The `ConcurrentQueue` case runs each action as it is popped, so such
    // work can still join the same frame.
    case MainThreadMethods::Hybrid:
      while (auto action = _tasksConcurrentQueue.TryPop()) _currentFrameTasks.push_back(std::move(*action));
      break;
    case MainThreadMethods::ConcurrentQueue:
      while (const auto action = _tasksConcurrentQueue.TryPop()) RunTask(*action);
      break;
    case MainThreadMethods::LockedThread: {
      const std::scoped_lock lock(_lock);
      // The batch was cleared last frame, so the swap leaves `_tasks` empty. The actions run after
      // the lock is released, and other threads can add work meanwhile.
      _currentFrameTasks.swap(_tasks);
      break;
    }
  }
  for (const Task& action : _currentFrameTasks) RunTask(action);
  _currentFrameTasks.clear();
}

void MainThreadRunner::RunTask(const Task& action) const {
  if (action) Guard(this, "work from another thread", action);
}

}  // namespace zelmar
