/*
 * Checks that a `LogListener` receives formatted lines while it is in scope and none that are
 * logged after its end.
 */
#include <gmock/gmock.h>

#include "platform/Log.h"

namespace zelmar {
namespace {

TEST(Log, AListenerHearsLinesOnlyWhileItLives) {
  std::vector<std::string> heard;
  {
    const LogListener listener([&](LogLevel, std::string_view line) { heard.emplace_back(line); });
    LogError("{} missiles left", 3);
  }
  LogError("unheard");
  EXPECT_THAT(heard, testing::ElementsAre("3 missiles left"));
}

}  // namespace
}  // namespace zelmar
