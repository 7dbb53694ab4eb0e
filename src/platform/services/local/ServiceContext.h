#pragma once

#include "platform/Calendar.h"
#include "platform/services/local/ServiceLink.h"
#include "platform/storage/Profile.h"

namespace zelmar {

/// What every local stand-in works with.
struct ServiceContext {
  /// Adds the time and then the members, as one line, to the size-capped file `service`.jsonl. A service
  /// that is failing or stalled loses the line; being offline does not matter, as uploads can wait.
  void Record(std::string_view service, Json::Object members) const;

  ServiceLink& link;
  Profile& profile;
  const Calendar& calendar;
};

/// Spaces out a stand-in's looks at its files.
class PollTimer {
 public:
  bool IsDueAfter(double realSeconds);

 private:
  double m_Waited = 0;
};

}  // namespace zelmar
