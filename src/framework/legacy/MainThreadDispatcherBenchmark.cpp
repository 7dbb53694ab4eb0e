/*
 * Times three ways of draining equal amounts of work on the main thread. Producer threads fill a
 * locked vector and two queues while the routine waits, a frame at a time, for the vector to be
 * full. Each drain then starts in a frame of its own, and Measure logs its time and, where the
 * class asks for it, the change in heap use. The vector's size stands for all three containers, so
 * the order of pushes in Produce matters.
 */
#include "framework/legacy/MainThreadDispatcherBenchmark.h"

#include "platform/Heap.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr double kBytesPerKilobyte = 1024;

auto MillisecondsSince(std::chrono::steady_clock::time_point start) {
  // The cast drops fractions: 1.9 ms is reported as 1.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

void MainThreadDispatcherBenchmark::OnStart() {
  LogInfo("Starting benchmark in 3 seconds...");
  StartTestAfter(3);
}

void MainThreadDispatcherBenchmark_GC::OnStart() {
  LogInfo("Starting GC benchmark in 5 seconds...");
  StartTestAfter(5);
}

void MainThreadDispatcherBenchmark::StartTestAfter(float seconds) { StartRoutine(RunTest(seconds)); }

Routine MainThreadDispatcherBenchmark::RunTest(float delaySeconds) {
  co_await Seconds(delaySeconds);
  LogInfo("===== Benchmark Started =====");
  const Clock::time_point start = Clock::now();
  // Done before the first producer starts, so it needs no lock, and the vector needn't regrow
  // while producers wait for it.
  m_Tasks.reserve(TaskCount);
  for (int i = 0; i < ThreadCount; ++i)
    m_Producers.emplace_back(&MainThreadDispatcherBenchmark::Produce, this);
  while (!HasAllTasks()) co_await NextFrame();
  LogInfo("[Phase 1] Task Enqueue Complete in {} ms", MillisecondsSince(start));

  co_await NextFrame();
  Measure("[Phase 2] Lock+Copy", &MainThreadDispatcherBenchmark::DrainLockedCopy);
  co_await NextFrame();
  Measure("[Phase 3] ConcurrentQueue", &MainThreadDispatcherBenchmark::DrainQueue);
  co_await NextFrame();
  Measure("[Phase 4] HybridConcurrentQueue", &MainThreadDispatcherBenchmark::DrainBatch);
  LogInfo("===== Benchmark Complete =====");
}

void MainThreadDispatcherBenchmark::Produce() {
  const Task nothing = [] {};
  // With 10,000 tasks and 4 threads, each makes 2,500 rounds. The division must leave no
  // remainder: 3 threads would add 9,999 tasks, and HasAllTasks would never be true.
  for (int i = 0; i < TaskCount / ThreadCount; ++i) {
    m_Queue.Push(nothing);
    m_BatchQueue.Push(nothing);
    // The vector comes last, so once its size is complete, every push to the two queues has
    // finished too.
    const std::scoped_lock lock(m_Lock);
    m_Tasks.push_back(nothing);
  }
}

bool MainThreadDispatcherBenchmark::HasAllTasks() {
  const std::scoped_lock lock(m_Lock);
  return m_Tasks.size() == TaskCount;
}

void MainThreadDispatcherBenchmark::DrainLockedCopy() {
  std::unique_lock lock(m_Lock);
  // Only the copy and the clear happen under the lock; the tasks run after it is released.
  const std::vector<Task> copy = m_Tasks;
  m_Tasks.clear();
  lock.unlock();
  for (const Task& task : copy) task();
}

void MainThreadDispatcherBenchmark::DrainQueue() {
  while (const auto task = m_Queue.TryPop()) (*task)();
}

// Works in two passes: the whole queue is moved into m_Batch before the first task runs.
void MainThreadDispatcherBenchmark::DrainBatch() {
  while (auto task = m_BatchQueue.TryPop()) m_Batch.push_back(std::move(*task));
  for (const Task& task : m_Batch) task();
}

void MainThreadDispatcherBenchmark::Measure(std::string_view phase,
                                            void (MainThreadDispatcherBenchmark::*drain)()) {
  // The heap is read outside the timed span, before the clock starts and after it stops, so that
  // reading it doesn't count towards the drain.
  const std::int64_t heapBefore = HeapBytesInUse();
  const Clock::time_point start = Clock::now();
  (this->*drain)();
  const auto milliseconds = MillisecondsSince(start);
  const double growth = static_cast<double>(HeapBytesInUse() - heapBefore) / kBytesPerKilobyte;
  LogInfo("{}: Execution in Time={} ms{}", phase, milliseconds,
          MeasuresHeap() ? fmt::format(", GC Alloc={:.2f} KB", growth) : "");
}

}  // namespace zelmar
