#pragma once

#include "platform/Json.h"
#include "services/plugins/SO_Plugin.h"

namespace zelmar {

/// Starts the attribution service. Until it is ready, `SolarEngineEventLogger` drops every event.
class SO_SolarEngineManager : public SO_Plugin {
 public:
  static void Describe(TypeInfo<SO_SolarEngineManager>& type);
  static Ref<SO_SolarEngineManager> Instance();

  void Initialize() override;
  void DisableDebugModel() { _isDebugModel = false; }

  /// The publisher's key: sixteen lower-case hexadecimal digits.
  std::string _appKey;
  bool _isLogEnabled = true;
  /// Honoured in debug builds only.
  bool _isDebugModel = false;

 private:
  bool _isDebugOn() const;
  void initSuccessCallback(int code);
  void attributionCallback(int code, const Json::Object& attribution);
};

}  // namespace zelmar
