#pragma once

#include <set>

#include "platform/services/PushService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Delivers, and then removes, each file dropped into `inbox/`: `{"text": "...", "topic": "..."}`.
/// A message with a topic waits until that topic has been subscribed to.
class LocalPush final : public PushService {
 public:
  explicit LocalPush(const ServiceContext& context) : m_Context(context) {}

  void Listen(Reply<std::string> onToken, Reply<std::string> onMessage) override;
  void Subscribe(const std::string& topic) override;

  void Update(double realSeconds);

 private:
  void Deliver(const std::string& file);

  ServiceContext m_Context;
  PollTimer m_Timer;
  Reply<std::string> m_OnMessage;
  std::set<std::string> m_Topics;
  /// Reported once, and left alone for the rest of the run.
  std::set<std::string> m_FaultyFiles;
};

}  // namespace zelmar
