#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {

/// The game on the headless platform, about to run the first frame of its first scene.
class Playthrough {
 public:
  Playthrough(const HeadlessOptions& device, EngineOptions options);

  /// Throws once the game has quit.
  void RunFrame();
  /// Simulated real seconds; at least one frame.
  void RunSeconds(double seconds);
  /// Quits, and starts the game again on the same profile.
  void Restart();

  HeadlessPlatform& GetPlatform() { return m_Platform; }
  /// Every exception caught and error logged so far.
  const std::vector<std::string>& Errors() const { return m_Errors; }
  /// Every analytics event logged so far, whether or not a service took it.
  const std::vector<std::string>& Events() const { return m_Events; }

 private:
  std::vector<std::string> m_Errors;
  std::vector<std::string> m_Events;
  LogListener m_Listener;
  HeadlessPlatform m_Platform;
  EngineOptions m_Options;
  std::optional<Engine> m_Engine;
};

}  // namespace zelmar
