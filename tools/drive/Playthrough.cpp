/*
 * Runs the game frame by frame on one platform that outlasts each engine, and collects errors and
 * analytics events across restarts.
 */
#include "drive/Playthrough.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

// The listener is built before the platform and the engine, so errors logged while those start are
// kept too.
Playthrough::Playthrough(const HeadlessOptions& device, EngineOptions options)
    : m_Listener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) m_Errors.emplace_back(line);
      }),
      m_Platform(device),
      m_Options(std::move(options)) {
  Restart();
}

void Playthrough::RunFrame() {
  if (m_Engine->IsQuitting()) throw std::runtime_error("the game has quit");
  m_Engine->RunFrame();
}

void Playthrough::RunSeconds(double seconds) {
  // Ten frames of 0.1 s may add up to 0.9999999 s; without this slack, an eleventh would run.
  constexpr double kRoundingSeconds = 1e-4;
  const double end = Time::PreciseRealNow() + seconds - kRoundingSeconds;
  do {
    RunFrame();
  } while (Time::PreciseRealNow() < end);
}

void Playthrough::Restart() {
  // Destroys the old engine before it builds the new one, so that two never share the platform.
  m_Engine.emplace(m_Platform, m_Options);
  *Analytics::onLogged += [this](const std::string& name) { m_Events.push_back(name); };
  SceneManager::Load(0);
}

}  // namespace zelmar
