#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Action.h"
#include "engine/reflection/Value.h"

namespace zelmar {

struct ReadScope;

/// The calls that a data file has wired to an event.
class WiredCalls {
 public:
  /// Takes one `call` or a list of them. `passedCount` is the number of arguments that the event has.
  void Read(const Value& value, const ReadScope& scope, int passedCount);
  WiredCalls Remapped(const std::unordered_map<const Object*, Object*>& copies) const;

  bool IsEmpty() const { return !m_Calls; }
  /// Drops the calls whose target has been destroyed.
  void RemoveDead();
  void Invoke(std::span<const Value> passed, bool guarded) const;

 private:
  struct Call;
  static void Collect(const Value& value, const ReadScope& scope, int passedCount, std::vector<Call>& calls);

  /// Shared with any raise under way, which an event that is rewired or destroyed must not disturb.
  std::shared_ptr<const std::vector<Call>> m_Calls;
};

/// An `Action` that designers can also wire in data. The wired calls run first, then the listeners;
/// a call whose target has been destroyed is skipped.
template <class... Args>
class Event : public Action<Args...> {
 public:
  void Invoke(Args... args) const {
    InvokeWired(false, args...);
    Action<Args...>::Invoke(args...);
  }

  void InvokeGuarded(Args... args) const {
    InvokeWired(true, args...);
    Action<Args...>::InvokeGuarded(args...);
  }

  bool IsEmpty() const { return m_Calls.IsEmpty() && !this->HasListeners(); }
  WiredCalls& Calls() { return m_Calls; }
  const WiredCalls& Calls() const { return m_Calls; }

 private:
  template <class T>
  static Value Pass(const T& argument) {
    if constexpr (std::constructible_from<Value, const T&>) {
      return Value(argument);
    } else {
      return {};
    }
  }

  void InvokeWired(bool guarded, const Args&... args) const {
    if (m_Calls.IsEmpty()) return;
    const std::array<Value, sizeof...(Args)> passed{Pass(args)...};
    m_Calls.Invoke(passed, guarded);
  }

  WiredCalls m_Calls;
};

}  // namespace zelmar
