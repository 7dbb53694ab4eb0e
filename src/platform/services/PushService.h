#pragma once

#include "platform/services/Reply.h"

namespace zelmar {

/// Messages sent to this device, or to every device that has subscribed to a topic.
class PushService {
 public:
  virtual ~PushService() = default;

  /// Replaces any earlier handlers. Messages wait until there is one.
  virtual void Listen(Reply<std::string> onToken, Reply<std::string> onMessage) = 0;
  virtual void Subscribe(const std::string& topic) = 0;
};

}  // namespace zelmar
