#pragma once

#include <map>

#include "platform/services/RemoteConfigService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Serves the values of `remote-config.json`, if there is one. An edit during the run is a live update.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  explicit LocalRemoteConfig(const ServiceContext& context) : m_Context(context) {}

  void SetDefaults(const Json::Object& defaults, Reply<> stored) override;
  void Fetch(Reply<FetchStatus> reply) override;
  void Activate(Reply<> activated) override;
  Ticks LastFetchTime() const override { return m_FetchTime; }

  void Listen(const std::string& subscriber, Listener listener) override;
  void StopListening(const std::string& subscriber) override { m_Listeners.erase(subscriber); }

  bool GetBool(std::string_view key) const override;
  std::int64_t GetInteger(std::string_view key) const override;
  double GetReal(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;

  void Update(double realSeconds);

 private:
  template <class T>
  T Get(std::string_view key) const;
  std::string FileText() const;
  /// A faulty file is logged and leaves the fetched values as they were.
  ServiceError Download();
  void PushChanges();

  ServiceContext m_Context;
  PollTimer m_Timer;
  std::map<std::string, Listener> m_Listeners;

  Json m_Defaults, m_Fetched, m_Active;
  std::string m_SeenText;
  Ticks m_FetchTime = 0;
};

}  // namespace zelmar
