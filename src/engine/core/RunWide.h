#pragma once

#include <type_traits>
#include <utility>

namespace zelmar {

/// The link that lets the engine find every `RunWide` variable.
class RunWideBase {
 public:
  static void ResetAll();

  RunWideBase(const RunWideBase&) = delete;
  RunWideBase& operator=(const RunWideBase&) = delete;

 protected:
  RunWideBase() : m_Next(std::exchange(s_First, this)) {}
  ~RunWideBase() = default;

 private:
  virtual void Reset() = 0;

  static inline constinit RunWideBase* s_First = nullptr;
  RunWideBase* m_Next;
};

/// A static variable that outlives scenes but returns to its first value when a run begins:
/// `static inline RunWide<bool> GamePaused{false};`. A static `Ref` needs none: it dies with its target.
template <class T>
class RunWide final : RunWideBase {
 public:
  RunWide() = default;
  explicit RunWide(T initial) : m_Initial(initial), m_Value(std::move(initial)) {}

  RunWide& operator=(T value) {
    m_Value = std::move(value);
    return *this;
  }

  operator const T&() const { return m_Value; }
  T& operator*() { return m_Value; }
  T* operator->() { return &m_Value; }

 private:
  void Reset() override {
    if constexpr (std::is_copy_assignable_v<T>) {
      m_Value = m_Initial;
    } else {
      m_Value = T{};
    }
  }

  T m_Initial{};
  T m_Value{};
};

inline void RunWideBase::ResetAll() {
  for (RunWideBase* variable = s_First; variable; variable = variable->m_Next) variable->Reset();
}

}  // namespace zelmar
