#pragma once

#include <chrono>
#include <thread>

#include "framework/app/MainThreadRunner.h"

namespace zelmar {

/// A developer's comparison of the three ways in which `MainThreadRunner` can drain its work.
class MainThreadDispatcherBenchmark : public Component {
 public:
  static constexpr int TaskCount = 10'000;
  static constexpr int ThreadCount = 4;

 protected:
  void StartTestAfter(float seconds);

 private:
  using Task = MainThreadRunner::Task;
  using Clock = std::chrono::steady_clock;

  void OnStart() override;
  virtual bool MeasuresHeap() const { return false; }

  Routine RunTest(float delaySeconds);
  void Produce();
  bool HasAllTasks();
  void DrainLockedCopy();
  void DrainQueue();
  void DrainBatch();
  void Measure(std::string_view phase, void (MainThreadDispatcherBenchmark::*drain)());

  std::mutex m_Lock;
  std::vector<Task> m_Tasks, m_Batch;
  /// The batch drain has a queue of its own, or it would time an empty one.
  ConcurrentQueue<Task> m_Queue, m_BatchQueue;
  /// Last, so that they are joined before the containers go.
  std::vector<std::jthread> m_Producers;
};

/// Also reports by how much each drain grows the heap.
class MainThreadDispatcherBenchmark_GC : public MainThreadDispatcherBenchmark {
  void OnStart() override;
  bool MeasuresHeap() const override { return true; }
};

}  // namespace zelmar
