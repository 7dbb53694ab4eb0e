#pragma once

namespace zelmar {

class AdService;
class AnalyticsService;
class AttributionService;
class BackendService;
class CrashReportService;
class GamesService;
class PushService;
class RemoteConfigService;

/// The online services. Call them on the main thread. They never answer inside the call, and may answer
/// on any thread, or never.
class Services {
 public:
  virtual ~Services() = default;

  /// Forgets the requests, listeners and values of any earlier run.
  virtual void BeginRun() = 0;
  /// Gives the services their turn, once a frame.
  virtual void Update(double realSeconds) = 0;

  virtual BackendService& Backend() = 0;
  virtual RemoteConfigService& RemoteConfig() = 0;
  virtual AnalyticsService& Analytics() = 0;
  virtual AttributionService& Attribution() = 0;
  virtual CrashReportService& CrashReports() = 0;
  virtual PushService& Push() = 0;
  virtual AdService& Ads() = 0;
  virtual GamesService& Games() = 0;
};

}  // namespace zelmar
