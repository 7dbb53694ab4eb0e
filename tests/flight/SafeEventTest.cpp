/*
 * Checks how SafeEvent::Invoke treats arguments, a null list and a listener that throws.
 */
#include <stdexcept>

#include "flight/jet/SafeEvent.h"
#include "gtest/gtest.h"

namespace zelmar {
namespace {

TEST(SafeEvent, PassesItsArgumentsSkipsAMissingListAndLetsAListenersFaultThrough) {
  Action<int, float, bool> three;
  int sum = 0;
  three += [&sum](int a, float b, bool c) { sum = a + static_cast<int>(b) + c; };
  SafeEvent::Invoke(&three, 2, 3.0f, true);
  // The true counts as 1, so 2 + 3 + 1 makes 6.
  EXPECT_EQ(sum, 6);

  SafeEvent::Invoke(static_cast<const Action<>*>(nullptr));
  SafeEvent::Invoke(static_cast<const Action<int, int>*>(nullptr), 1, 2);

  Action<> failing;
  failing += [] { throw std::runtime_error("listener"); };
  // The exception has to reach the caller and must not be swallowed.
  EXPECT_THROW(SafeEvent::Invoke(&failing), std::runtime_error);
}

}  // namespace
}  // namespace zelmar
