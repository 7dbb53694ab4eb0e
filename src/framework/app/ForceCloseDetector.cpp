/*
 * Judges at creation how the last run ended, from values that run left in the preferences, then
 * starts leaving the same values for the next run. While the game runs, frames renew the
 * heartbeat, and going to the background or quitting marks the exit as normal. The verdict sits in
 * a static that `SampleLoggerForForceClose` reads when it starts.
 */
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

using Self = ForceCloseDetector;

// With a heartbeat at second 100, a launch at 105 compares 100 < 97 and is not silent; a launch at
// 109 compares 100 < 101 and is.
constexpr Ticks kLongestSilence = 8 * kTicksPerSecond;

Ticks Now() { return Engine::Get().GetPlatform().GetCalendar().UtcTicks(); }

// Every write is flushed, to survive a sudden end of the process.

void SaveTime(std::string_view key) {
  Prefs::SetString(key, std::to_string(Now()));
  Prefs::Store().Flush();
}

void SaveExitFlag(bool normal) {
  Prefs::SetBool(Self::KEY_NormalExitFlag, normal);
  Prefs::Store().Flush();
}

}  // namespace

RunWide<ForceCloseDetector::Verdict> ForceCloseDetector::s_PreviousRun;

void ForceCloseDetector::Describe(TypeInfo<ForceCloseDetector>& type) {
  type.Field("heartbeatInterval", &Self::heartbeatInterval)
      .ReadOnly("WasForceClosed", &Self::WasForceClosed)
      .ReadOnly("WasCrashed", &Self::WasCrashed)
      .ReadOnly("WasKilledByOS", &Self::WasKilledByOS)
      .Operation("DetectAbnormalExit", &Self::DetectAbnormalExit)
      .Operation("ResetNormalExitFlag", &Self::ResetNormalExitFlag)
      .Operation("SaveNormalExit", &Self::SaveNormalExit)
      .Operation("SaveLaunchTime", &Self::SaveLaunchTime)
      .Operation("SavePauseTime", &Self::SavePauseTime)
      .Operation("SaveHeartbeat", &Self::SaveHeartbeat)
      .Operation("HeartbeatUpdate", &Self::HeartbeatUpdate);
}

void ForceCloseDetector::DetectAbnormalExit() {
  // A missing or unreadable heartbeat becomes 0, which lies before the limit and so counts as
  // silence.
  const Ticks lastHeartbeat = ParseLong(Prefs::Store().GetString(KEY_LastHeartbeat)).value_or(0);
  const bool silent = lastHeartbeat < Now() - kLongestSilence;
  // The default of 1 keeps a launch without a stored flag from counting as a crash.
  const bool crashed = Prefs::Store().GetInt(KEY_NormalExitFlag, 1) != 1;
  s_PreviousRun = {.WasForceClosed = silent || crashed, .WasCrashed = crashed, .WasKilledByOS = silent};
}

void ForceCloseDetector::ResetNormalExitFlag() { SaveExitFlag(false); }
void ForceCloseDetector::SaveNormalExit() { SaveExitFlag(true); }
void ForceCloseDetector::SaveLaunchTime() { SaveTime(KEY_LastLaunchTime); }
void ForceCloseDetector::SavePauseTime() { SaveTime(KEY_LastPauseTime); }
void ForceCloseDetector::SaveHeartbeat() { SaveTime(KEY_LastHeartbeat); }

void ForceCloseDetector::HeartbeatUpdate() {
  heartbeatTimer += Time::Delta();
  if (heartbeatTimer < heartbeatInterval) return;
  // Any overshoot is dropped: at an interval of 2, a timer that reaches 2.2 restarts from 0, not
  // 0.2.
  heartbeatTimer = 0;
  SaveHeartbeat();
}

void ForceCloseDetector::OnCreate() {
  // Must come before the reset, which overwrites the flag that this call reads.
  DetectAbnormalExit();
  ResetNormalExitFlag();
}

void ForceCloseDetector::OnStart() { SaveLaunchTime(); }

void ForceCloseDetector::OnFrame() { HeartbeatUpdate(); }

void ForceCloseDetector::OnBackgroundChanged(bool inBackground) {
  if (!inBackground) return;
  SavePauseTime();
  // A mobile system may end a background process without a quit call, so the flag is set already
  // here.
  SaveNormalExit();
}

void ForceCloseDetector::OnQuit() { SaveNormalExit(); }

void SampleLoggerForForceClose::OnStart() {
  // Until a detector has been created the verdict is all false, which logs as a normal exit.
  const ForceCloseDetector::Verdict& verdict = ForceCloseDetector::PreviousRun();
  WriteLog(LogLevel::Info,
           verdict.WasForceClosed ? "‼ APP WAS FORCE CLOSED / CRASHED / KILLED" : "Normal previous exit.");
  if (verdict.WasCrashed) LogInfo("⚠ App crashed last session.");
  if (verdict.WasKilledByOS) LogInfo("🟥 App was killed by Android (low memory or swipe-away).");
}

}  // namespace zelmar
