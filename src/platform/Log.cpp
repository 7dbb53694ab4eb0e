/*
 * Sends each line to stderr and then to the listeners in the order they were registered, all under
 * one lock.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace zelmar {
namespace {

// Recursive, because a listener may log.
std::recursive_mutex g_Mutex;
// Points into the living listeners, which is why they cannot be copied.
std::vector<const LogListener::Handler*> g_Handlers;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(g_Mutex);
  // The precision is needed because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  for (const auto* handler : g_Handlers) (*handler)(level, line);
}

LogListener::LogListener(Handler handler) : m_Handler(std::move(handler)) {
  const std::scoped_lock lock(g_Mutex);
  g_Handlers.push_back(&m_Handler);
}

// Waits for a line being delivered on another thread, so the handler is not destroyed while it
// runs there.
LogListener::~LogListener() {
  const std::scoped_lock lock(g_Mutex);
  std::erase(g_Handlers, &m_Handler);
}

}  // namespace zelmar
