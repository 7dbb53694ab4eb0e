/*
 * Requests the engine's online services from the back end and turns the reply into the plug-in's
 * outcome. An empty error leads to `InitializePassed`, a filled one to `InitializeFailed`. An
 * exception thrown while the request is made joins the same failure path.
 */
#include "services/plugins/SO_EngineServices.h"

#include <fmt/core.h>

#include "framework/app/MainThreadRunner.h"
#include "platform/services/BackendService.h"
#include "services/OnlineServices.h"

namespace zelmar {

void SO_EngineServices::Initialize() {
  SO_Plugin::Initialize();
  InitializeEngineServices();
}

void SO_EngineServices::InitializeEngineServices() {
  Trace(Name() + ": initialising the engine's online services");
  const auto onAnswer = [this](const ServiceError& error) {
    error ? OnServicesInitializeError(*error) : OnServicesInitializeSuccess();
  };
  try {
    OnlineServices().Backend().StartEngineServices(k_Environment,
                                                   OnMainThread<ServiceError>({this, onAnswer}));
  } catch (const std::exception& error) {
    // Uncaught, the exception would leave this method with the state at false and neither outcome
    // event raised.
    OnServicesInitializeError(error.what());
  }
}

void SO_EngineServices::OnServicesInitializeSuccess() {
  Trace("The online services were initialised successfully");
  InitializePassed();
}

void SO_EngineServices::OnServicesInitializeError(std::string_view message) {
  TraceError(fmt::format("{}: the engine's online services failed to initialise: {}", Name(), message));
  InitializeFailed();
}

}  // namespace zelmar
