#pragma once

#include "engine/core/Action.h"

namespace zelmar {

/// Raises a list of listeners that may not be there at all. It guards against nothing else: a listener's
/// exception reaches whoever raised the list.
struct SafeEvent {
  static void Invoke(const Action<>* action) {
    if (action) action->Invoke();
  }
  template <class T>
  static void Invoke(const Action<T>* action, T argument) {
    if (action) action->Invoke(argument);
  }
  template <class T1, class T2>
  static void Invoke(const Action<T1, T2>* action, T1 first, T2 second) {
    if (action) action->Invoke(first, second);
  }
  template <class T1, class T2, class T3>
  static void Invoke(const Action<T1, T2, T3>* action, T1 first, T2 second, T3 third) {
    if (action) action->Invoke(first, second, third);
  }
};

}  // namespace zelmar
