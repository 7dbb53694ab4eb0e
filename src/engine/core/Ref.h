#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace zelmar {

/// `context` is the signature of the calling function, which spells out the type referred to.
[[noreturn]] void ThrowBadReference(Handle handle, const char* context);

/// A checked pointer to an `Object`, or to an interface that one implements. It tests false when unset
/// or destroyed and throws when followed then. A destroyed object's reference keeps its identity, and
/// references sort in order of creation, so they serve as map keys. `T` may be forward-declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : m_Target(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Object>) {
      m_Handle = target->Object::GetHandle();
    } else {
      m_Handle = dynamic_cast<const Object&>(*target).GetHandle();
    }
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : m_Target(other.Get()), m_Handle(other.GetHandle()) {}

  explicit operator bool() const { return m_Handle.Find() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) [[unlikely]]
      ThrowBadReference(m_Handle, __PRETTY_FUNCTION__);
    return m_Target;
  }

  /// The target, or null. Not to be kept beyond the current call.
  T* Get() const { return *this ? m_Target : nullptr; }
  Handle GetHandle() const { return m_Handle; }

  /// The same object as a `U`; unset when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(m_Handle.Find());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return m_Handle.serial == other.GetHandle().serial;
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator<(const Ref& other) const { return m_Handle.serial < other.m_Handle.serial; }

 private:
  T* m_Target = nullptr;
  Handle m_Handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace zelmar

template <class T>
struct std::hash<zelmar::Ref<T>> {
  std::size_t operator()(const zelmar::Ref<T>& ref) const noexcept { return ref.GetHandle().serial; }
};
