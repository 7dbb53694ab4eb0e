#pragma once

#include <memory>

#include "platform/services/Services.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Stand-ins that do the online services' jobs through files in the profile, and never touch the network.
class LocalServices final : public Services {
 public:
  LocalServices(Profile& profile, const Device& device, const Calendar& calendar);
  ~LocalServices() override;

  /// Troubles set here outlast a restart of the game.
  ServiceLink& Link() { return m_Link; }

  void BeginRun() override;
  void Update(double realSeconds) override;

  BackendService& Backend() override;
  RemoteConfigService& RemoteConfig() override;
  AnalyticsService& Analytics() override;
  AttributionService& Attribution() override;
  CrashReportService& CrashReports() override;
  PushService& Push() override;
  AdService& Ads() override;
  GamesService& Games() override;

 private:
  struct StandIns;

  ServiceLink m_Link;
  ServiceContext m_Context;
  std::unique_ptr<StandIns> m_StandIns;
};

}  // namespace zelmar
