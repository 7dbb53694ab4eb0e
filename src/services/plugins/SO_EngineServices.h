/*
 * Declares a plug-in whose start makes one back-end request and whose two private handlers turn
 * the reply into an outcome.
 */
#pragma once

#include "services/plugins/SO_Plugin.h"

namespace zelmar {

/// Starts the engine's online services.
class SO_EngineServices : public SO_Plugin {
 public:
  static constexpr const char* k_Environment = "production";

  void Initialize() override;

 private:
  void InitializeEngineServices();
  void OnServicesInitializeSuccess();
  void OnServicesInitializeError(std::string_view message);
};

}  // namespace zelmar
