/*
 * Answers both startup checks through the link without doing work of its own, so an error can come
 * only from the link. The dependency check takes the on-device route and the engine services the
 * network route.
 */
#pragma once

#include "platform/services/BackendService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Has nothing to bring up, and so only answers.
class LocalBackend final : public BackendService {
 public:
  explicit LocalBackend(const ServiceContext& context) : m_Link(context.link) {}

  void CheckDependencies(Reply<ServiceError> reply) override {
    m_Link.Request("backend/dependencies", Route::OnDevice, std::move(reply));
  }

  void StartEngineServices(const std::string& /*environment*/, Reply<ServiceError> reply) override {
    m_Link.Request("backend/engine-services", Route::Network, std::move(reply));
  }

 private:
  // Refers to the link of the context, which has to outlive this object.
  ServiceLink& m_Link;
};

}  // namespace zelmar
