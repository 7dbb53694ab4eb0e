#include "platform/services/local/ServiceContext.h"

#include <fmt/core.h>

namespace zelmar {

void ServiceContext::Record(std::string_view service, Json::Object members) const {
  if (!link.Carries(fmt::format("{}/record", service), Route::OnDevice)) return;
  members.emplace(members.begin(), "time", DateTime::FromTicks(calendar.UtcTicks()).Text() + 'Z');
  profile.AppendLine(fmt::format("{}.jsonl", service), std::move(members));
}

bool PollTimer::IsDueAfter(double realSeconds) {
  constexpr double kPollSeconds = 0.5;
  m_Waited += realSeconds;
  if (m_Waited < kPollSeconds) return false;
  m_Waited = 0;
  return true;
}

}  // namespace zelmar
