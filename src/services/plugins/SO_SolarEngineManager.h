#pragma once

#include <map>
#include <string>

#include "engine/reflection/Value.h"
#include "platform/Json.h"
#include "platform/services/Reply.h"
#include "services/plugins/SO_Plugin.h"

namespace zelmar {

/// Starts the attribution service. Until it is ready, `SolarEngineEventLogger` drops every event.
class SO_SolarEngineManager : public SO_Plugin {
 public:
  /// A record that the sample remote defaults carry inside their JSON item.
  struct test {
    static void Describe(TypeInfo<test>& type);

    std::string user_data;
    std::string account_id;
  };

  static void Describe(TypeInfo<SO_SolarEngineManager>& type);
  static Ref<SO_SolarEngineManager> Instance();

  void Initialize() override;
  void DisableDebugModel() { _isDebugModel = false; }

  /// The publisher's key: sixteen lower-case hexadecimal digits.
  std::string _appKey;
  bool _isLogEnabled = true;
  /// Honoured in debug builds only.
  bool _isDebugModel = false;
  /// The service's own remote configuration stays off; the game takes its values from elsewhere.
  bool _isRemoteConfigEnabled = false;

 private:
  bool _isDebugOn() const;
  /// Pre-starts the service, then starts it; an empty `onAttribution` asks for no attribution.
  void StartService(Reply<int, Json::Object> onAttribution);
  void initSuccessCallback(int code);
  void attributionCallback(int code, const Json::Object& attribution);

  // Samples of the service's other calls, for designers and testers; the game makes none of them.
  /// The plain start: log output and debug mode, and no attribution callback.
  void InitSDK();
  void handleSchemeUrl(std::string url);
  void deeplinkCallback(int code, std::map<std::string, std::string> data);
  void initRemoteConfig();
  void setRemoteDefaultConfig();
  Value getCustomProperties() const;
  void PrintData() const;
};

}  // namespace zelmar
