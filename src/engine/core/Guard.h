#pragma once

#include <exception>
#include <string_view>

namespace zelmar {

class Object;

/// Logs an exception with the object (if any) and the activity it ended, and raises `Engine::onException`.
void ReportException(const Object* source, std::string_view activity, const std::exception& error);

/// Runs `body` so that an exception ends nothing else. Returns whether it ran to its end.
template <class F>
bool Guard(const Object* source, std::string_view activity, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    ReportException(source, activity, error);
    return false;
  }
}

}  // namespace zelmar
