#pragma once

#include <stdexcept>

namespace zelmar {

/// Base of the parts that the `Engine` owns one of for the length of a run; `T::Get()` reaches it.
template <class T>
class System {
 public:
  static bool Exists() { return s_Current != nullptr; }
  static T& Get() {
    if (!s_Current) [[unlikely]]
      throw std::logic_error("the engine is not running");
    return static_cast<T&>(*s_Current);
  }

  System(const System&) = delete;
  System& operator=(const System&) = delete;

 protected:
  System() {
    if (s_Current) throw std::logic_error("only one engine can run at a time");
    s_Current = this;
  }
  ~System() { s_Current = nullptr; }

 private:
  static inline System* s_Current = nullptr;
};

}  // namespace zelmar
