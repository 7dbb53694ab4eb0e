#include "platform/services/local/LocalServices.h"

#include "platform/services/local/LocalAds.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalAttribution.h"
#include "platform/services/local/LocalBackend.h"
#include "platform/services/local/LocalCrashReports.h"
#include "platform/services/local/LocalGames.h"
#include "platform/services/local/LocalPush.h"
#include "platform/services/local/LocalRemoteConfig.h"

namespace zelmar {

struct LocalServices::StandIns {
  explicit StandIns(const ServiceContext& shared) : context(shared) {}

  const ServiceContext& context;
  LocalBackend backend{context};
  LocalRemoteConfig remoteConfig{context};
  LocalAnalytics analytics{context};
  LocalAttribution attribution{context};
  LocalCrashReports crashReports{context};
  LocalPush push{context};
  LocalAds ads{context};
  LocalGames games{context};
};

LocalServices::LocalServices(Profile& profile, const Device& device, const Calendar& calendar)
    : m_Link(profile, device),
      m_Context{m_Link, profile, calendar},
      m_StandIns(std::make_unique<StandIns>(m_Context)) {}

LocalServices::~LocalServices() = default;

void LocalServices::BeginRun() {
  m_Link.DropRequests();
  m_StandIns = std::make_unique<StandIns>(m_Context);
}

void LocalServices::Update(double realSeconds) {
  m_Link.Deliver();
  m_StandIns->remoteConfig.Update(realSeconds);
  m_StandIns->push.Update(realSeconds);
  m_StandIns->ads.Update(realSeconds);
}

BackendService& LocalServices::Backend() { return m_StandIns->backend; }
RemoteConfigService& LocalServices::RemoteConfig() { return m_StandIns->remoteConfig; }
AnalyticsService& LocalServices::Analytics() { return m_StandIns->analytics; }
AttributionService& LocalServices::Attribution() { return m_StandIns->attribution; }
CrashReportService& LocalServices::CrashReports() { return m_StandIns->crashReports; }
PushService& LocalServices::Push() { return m_StandIns->push; }
AdService& LocalServices::Ads() { return m_StandIns->ads; }
GamesService& LocalServices::Games() { return m_StandIns->games; }

}  // namespace zelmar
