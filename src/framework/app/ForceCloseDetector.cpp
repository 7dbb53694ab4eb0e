#include "framework/app/ForceCloseDetector.h"

#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

constexpr char KEY_LastLaunchTime[] = "FCD_LastLaunchTime";
constexpr char KEY_LastPauseTime[] = "FCD_LastPauseTime";
constexpr char KEY_NormalExitFlag[] = "FCD_NormalExit";
constexpr char KEY_LastHeartbeat[] = "FCD_LastHeartbeat";
constexpr Ticks kLongestSilence = 8 * kTicksPerSecond;

Ticks Now() { return Engine::Get().GetPlatform().GetCalendar().UtcTicks(); }

// Every write is flushed, to survive a sudden end of the process.

void SaveTime(std::string_view key) {
  Prefs::SetString(key, std::to_string(Now()));
  Prefs::Store().Flush();
}

void SaveNormalExit(bool normal) {
  Prefs::SetBool(KEY_NormalExitFlag, normal);
  Prefs::Store().Flush();
}

ForceCloseDetector::Verdict DetectAbnormalExit() {
  const Ticks lastHeartbeat = ParseLong(Prefs::Store().GetString(KEY_LastHeartbeat)).value_or(0);
  const bool silent = lastHeartbeat < Now() - kLongestSilence;
  const bool crashed = Prefs::Store().GetInt(KEY_NormalExitFlag, 1) != 1;
  return {.WasForceClosed = silent || crashed, .WasCrashed = crashed, .WasKilledByOS = silent};
}

}  // namespace

RunWide<ForceCloseDetector::Verdict> ForceCloseDetector::s_PreviousRun;

void ForceCloseDetector::Describe(TypeInfo<ForceCloseDetector>& type) {
  type.Field("heartbeatInterval", &ForceCloseDetector::heartbeatInterval);
}

void ForceCloseDetector::OnCreate() {
  s_PreviousRun = DetectAbnormalExit();
  SaveNormalExit(false);
}

void ForceCloseDetector::OnStart() { SaveTime(KEY_LastLaunchTime); }

void ForceCloseDetector::OnFrame() {
  heartbeatTimer += Time::Delta();
  if (heartbeatTimer < heartbeatInterval) return;
  heartbeatTimer = 0;
  SaveTime(KEY_LastHeartbeat);
}

void ForceCloseDetector::OnBackgroundChanged(bool inBackground) {
  if (!inBackground) return;
  SaveTime(KEY_LastPauseTime);
  SaveNormalExit(true);
}

void ForceCloseDetector::OnQuit() { SaveNormalExit(true); }

void SampleLoggerForForceClose::OnStart() {
  const ForceCloseDetector::Verdict& verdict = ForceCloseDetector::PreviousRun();
  WriteLog(LogLevel::Info,
           verdict.WasForceClosed ? "‼ APP WAS FORCE CLOSED / CRASHED / KILLED" : "Normal previous exit.");
  if (verdict.WasCrashed) LogInfo("⚠ App crashed last session.");
  if (verdict.WasKilledByOS) LogInfo("🟥 App was killed by Android (low memory or swipe-away).");
}

}  // namespace zelmar
