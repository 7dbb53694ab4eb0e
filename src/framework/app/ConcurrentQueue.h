#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace zelmar {

/// A first-in, first-out queue for any number of threads.
template <class T>
class ConcurrentQueue {
 public:
  void Push(T item) {
    const std::scoped_lock lock(m_Mutex);
    m_Items.push_back(std::move(item));
  }

  std::optional<T> TryPop() {
    const std::scoped_lock lock(m_Mutex);
    if (m_Items.empty()) return std::nullopt;
    std::optional<T> item(std::move(m_Items.front()));
    m_Items.pop_front();
    return item;
  }

 private:
  std::mutex m_Mutex;
  std::deque<T> m_Items;
};

}  // namespace zelmar
