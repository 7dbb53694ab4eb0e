#include "platform/services/local/ServiceLink.h"

#include <future>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/storage/Profile.h"

namespace zelmar {
namespace {

constexpr std::string_view kTroublesFile = "services.json";

constexpr std::pair<std::string_view, Trouble> kTroubleNames[] = {
    {"none", Trouble::None},
    {"fail", Trouble::Fail},
    {"stall", Trouble::Stall},
    {"other-thread", Trouble::OtherThread},
};

}  // namespace

std::optional<Trouble> TroubleNamed(std::string_view name) {
  for (const auto& [known, trouble] : kTroubleNames) {
    if (known == name) return trouble;
  }
  return std::nullopt;
}

ServiceLink::ServiceLink(const Profile& profile, const Device& device) : m_Device(device) {
  const Json troubles = profile.ReadJson(kTroublesFile).value_or(Json());
  for (const auto& [scope, name] : troubles.Members()) {
    if (const std::optional<Trouble> trouble = TroubleNamed(name.As<std::string>().value_or(""))) {
      SetTrouble(scope, *trouble);
    } else {
      LogWarning("{}: {} is not a kind of trouble", kTroublesFile, name.Text());
    }
  }
}

void ServiceLink::SetTrouble(std::string_view scope, Trouble trouble) {
  m_Troubles[std::string(scope)] = trouble;
}

void ServiceLink::Request(std::string name, Route route, Reply<ServiceError> answer) {
  m_Requests.push_back({std::move(name), route, std::move(answer)});
}

bool ServiceLink::Carries(std::string_view name, Route route) const {
  return TroubleOf(name) != Trouble::Stall && !ErrorOf(name, route);
}

void ServiceLink::Deliver() {
  for (std::size_t waiting = m_Requests.size(); waiting > 0; --waiting) {
    Pending request = std::move(m_Requests.front());
    m_Requests.pop_front();
    const ServiceError error = ErrorOf(request.name, request.route);
    switch (TroubleOf(request.name)) {
      case Trouble::Stall: m_Requests.push_back(std::move(request)); break;
      case Trouble::OtherThread: std::async(std::launch::async, request.answer, error).get(); break;
      default: request.answer(error);
    }
  }
}

Trouble ServiceLink::TroubleOf(std::string_view name) const {
  for (const std::string_view scope : {name, name.substr(0, name.find('/')), kEverything}) {
    if (const auto found = m_Troubles.find(scope); found != m_Troubles.end()) return found->second;
  }
  return Trouble::None;
}

ServiceError ServiceLink::ErrorOf(std::string_view name, Route route) const {
  if (TroubleOf(name) == Trouble::Fail) return "Unavailable";
  if (route == Route::Network && !m_Device.Facts().reachable) return "NoNetwork";
  return std::nullopt;
}

}  // namespace zelmar
