#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "framework/app/ConcurrentQueue.h"

namespace zelmar {

/// Takes work from other threads and runs it on the main thread, once a frame.
class MainThreadRunner : public Component {
 public:
  using Task = std::function<void()>;
  enum class MainThreadMethods { Hybrid, ConcurrentQueue, LockedThread };

  static void Describe(TypeInfo<MainThreadRunner>& type);

  /// Safe on any thread. On the main thread the action runs at once. From another it is queued, or,
  /// when there is no runner, dropped with an error.
  static void RunOnMainThread(Task action);
  void Enqueue(Task action) { _tasksConcurrentQueue.Push(std::move(action)); }

  static inline Ref<MainThreadRunner> Instance;

  MainThreadMethods _mainThreadMethod = MainThreadMethods::Hybrid;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Accept(Task action);
  void RunTask(const Task& action) const;

  std::vector<Task> _tasks;
  std::mutex _lock;
  ConcurrentQueue<Task> _tasksConcurrentQueue;
  std::vector<Task> _currentFrameTasks;
};

/// A reply for an online service, which runs the callback on the main thread if its owner is still there:
/// `service.Fetch(OnMainThread<FetchStatus>({this, &Plugin::OnFetched}))`.
template <class... Args>
std::function<void(Args...)> OnMainThread(std::type_identity_t<Callback<Args...>> callback) {
  return [callback](Args... args) {
    MainThreadRunner::RunOnMainThread([callback, args...] {
      Guard(callback.Owner().Find(), "a service's answer", [&] { callback(args...); });
    });
  };
}

}  // namespace zelmar
