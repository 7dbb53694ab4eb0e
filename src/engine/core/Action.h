#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Guard.h"

namespace zelmar {

/// A list of callbacks raised together, in the order added: `onFired += {this, &Gun::Shoot};`
/// Raising works on a snapshot, so listeners may add, remove and raise again from inside the call.
template <class... Args>
class Action {
 public:
  using Listener = Callback<Args...>;

  void operator+=(Listener listener) {
    std::erase_if(m_Listeners, [](const Listener& other) { return !other; });
    if (listener) m_Listeners.push_back(std::move(listener));
  }

  /// Removes the listener's latest registration.
  void operator-=(const Listener& listener) {
    const auto found = std::find(m_Listeners.rbegin(), m_Listeners.rend(), listener);
    if (found != m_Listeners.rend()) m_Listeners.erase(std::next(found).base());
  }

  /// Removes every listener of one owner, lambdas included.
  void RemoveListenersOf(const Object* owner) {
    const std::uint32_t serial = owner->GetHandle().serial;
    std::erase_if(m_Listeners, [serial](const Listener& other) { return other.Owner().serial == serial; });
  }

  void RemoveAllListeners() { m_Listeners.clear(); }

  bool Contains(const Listener& listener) const {
    return std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end();
  }

  bool HasListeners() const {
    return std::any_of(m_Listeners.begin(), m_Listeners.end(), [](const Listener& l) { return bool(l); });
  }

  /// An exception skips the remaining listeners and reaches the caller.
  void Invoke(Args... args) const {
    for (const Listener& listener : Snapshot()) listener(args...);
  }

  /// An exception is reported and the remaining listeners still run.
  void InvokeGuarded(Args... args) const {
    for (const Listener& listener : Snapshot()) {
      Guard(listener.Owner().Find(), "a listener", [&] { listener(args...); });
    }
  }

 private:
  std::vector<Listener> Snapshot() const { return m_Listeners; }

  std::vector<Listener> m_Listeners;
};

}  // namespace zelmar
