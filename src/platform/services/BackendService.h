#pragma once

#include "platform/services/Reply.h"

namespace zelmar {

/// What has to be brought up before the other services are of use.
class BackendService {
 public:
  virtual ~BackendService() = default;

  /// Whether the device has what analytics, crash reports, messages and remote values need.
  virtual void CheckDependencies(Reply<ServiceError> reply) = 0;
  virtual void StartEngineServices(const std::string& environment, Reply<ServiceError> reply) = 0;
};

}  // namespace zelmar
