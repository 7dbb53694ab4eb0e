#pragma once

#include "engine/core/RunWide.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Judges how the previous run ended, from an exit flag and a heartbeat. The verdict is only logged.
class ForceCloseDetector : public Component {
 public:
  struct Verdict {
    bool WasForceClosed = false;
    /// No normal exit was recorded.
    bool WasCrashed = false;
    /// The heartbeat is old, which it also is on a first launch and after any long break.
    bool WasKilledByOS = false;
  };

  static constexpr char KEY_LastLaunchTime[] = "FCD_LastLaunchTime";
  static constexpr char KEY_LastPauseTime[] = "FCD_LastPauseTime";
  static constexpr char KEY_NormalExitFlag[] = "FCD_NormalExit";
  static constexpr char KEY_LastHeartbeat[] = "FCD_LastHeartbeat";

  static void Describe(TypeInfo<ForceCloseDetector>& type);
  static const Verdict& PreviousRun() { return s_PreviousRun; }

  // The verdict, for data.
  bool WasForceClosed() const { return s_PreviousRun->WasForceClosed; }
  bool WasCrashed() const { return s_PreviousRun->WasCrashed; }
  bool WasKilledByOS() const { return s_PreviousRun->WasKilledByOS; }

  /// Judges the previous run from the keys it left.
  void DetectAbnormalExit();
  /// Marks this run as under way.
  void ResetNormalExitFlag();
  void SaveNormalExit();
  // Each stores the present time, in ticks.
  void SaveLaunchTime();
  void SavePauseTime();
  void SaveHeartbeat();
  /// Counts game time, and beats every `heartbeatInterval`.
  void HeartbeatUpdate();

  /// Game seconds.
  float heartbeatInterval = 2;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnBackgroundChanged(bool inBackground) override;
  void OnQuit() override;

  static RunWide<Verdict> s_PreviousRun;
  float heartbeatTimer = 0;
};

/// Writes the detector's verdict to the log.
class SampleLoggerForForceClose : public Component {
  void OnStart() override;
};

}  // namespace zelmar
