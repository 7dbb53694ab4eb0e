#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace zelmar {

/// Something to call later. With an owner it is skipped once the owner has been destroyed, which is
/// what makes `this` safe in it:
///
///     Callback<> a{this, &BayDoor::Cycle};
///     Callback<int> b{this, [this](int count) { m_Count += count; }};
///
/// Calling an empty or orphaned callback does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// For functions that touch no object, or only through `Ref`s.
  template <std::invocable<Args...> F>
  requires(!std::same_as<F, Callback>) Callback(F function) : m_Function(function) {
    if constexpr (std::is_pointer_v<F>) Identify(function);
  }

  template <std::derived_from<Object> Owner, class F>
  Callback(Owner* owner, F function) : m_Owner(owner->Object::GetHandle()) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      m_Function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
      Identify(function);
    } else {
      m_Function = std::move(function);
    }
  }

  explicit operator bool() const { return m_Function && (m_Owner.serial == 0 || m_Owner.Find()); }

  void operator()(Args... args) const {
    if (*this) m_Function(std::forward<Args>(args)...);
  }

  Handle Owner() const { return m_Owner; }

  /// Equal when both name the same function or method of the same owner. Lambdas equal nothing.
  bool operator==(const Callback& other) const {
    return m_Identity != Identity{} && m_Identity == other.m_Identity &&
           m_Owner.serial == other.m_Owner.serial;
  }

 private:
  using Identity = std::array<char, 2 * sizeof(void*)>;

  template <class F>
  void Identify(F function) {
    static_assert(sizeof function <= sizeof m_Identity);
    std::memcpy(m_Identity.data(), &function, sizeof function);
  }

  std::function<void(Args...)> m_Function;
  Handle m_Owner;
  Identity m_Identity{};
};

}  // namespace zelmar
