#include "platform/services/local/LocalPush.h"

#include "platform/Log.h"

namespace zelmar {
namespace {
constexpr const char* kMessageRequest = "push/message";
}

void LocalPush::Listen(Reply<std::string> onToken, Reply<std::string> onMessage) {
  m_OnMessage = std::move(onMessage);
  m_Context.link.Request("push/token", Route::Network, [onToken](const ServiceError& error) {
    if (!error) onToken("local");
  });
}

void LocalPush::Subscribe(const std::string& topic) {
  m_Context.link.Request("push/subscribe", Route::OnDevice, [this, topic](const ServiceError& error) {
    if (!error) m_Topics.insert(topic);
  });
}

void LocalPush::Update(double realSeconds) {
  if (!m_OnMessage || !m_Timer.IsDueAfter(realSeconds)) return;
  if (!m_Context.link.Carries(kMessageRequest, Route::Network)) return;
  for (const std::string& file : m_Context.profile.List("inbox")) {
    if (!m_FaultyFiles.contains(file)) Deliver(file);
  }
}

void LocalPush::Deliver(const std::string& file) {
  const Json message = m_Context.profile.ReadJson(file).value_or(Json());
  const std::optional<std::string> text = message["text"].As<std::string>();
  if (!text) {
    LogWarning("{} is not a message: it needs a \"text\"", file);
    m_FaultyFiles.insert(file);
    return;
  }
  const std::optional<std::string> topic = message["topic"].As<std::string>();
  if (topic && !m_Topics.contains(*topic)) return;

  m_Context.link.Request(kMessageRequest, Route::Network, [this, file, text](const ServiceError& error) {
    if (error) return;
    m_Context.profile.Remove(file);
    m_OnMessage(*text);
  });
}

}  // namespace zelmar
