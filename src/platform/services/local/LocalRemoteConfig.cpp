#include "platform/services/local/LocalRemoteConfig.h"

#include <system_error>

#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr std::string_view kFile = "remote-config.json";
constexpr const char* kUpdateRequest = "remote-config/update";

std::vector<std::string> ChangedKeys(const Json& before, const Json& after) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : after.Members()) {
    if (before[key] != value) keys.push_back(key);
  }
  for (const auto& [key, value] : before.Members()) {
    if (after[key].IsNull()) keys.push_back(key);
  }
  return keys;
}

}  // namespace

void LocalRemoteConfig::SetDefaults(const Json::Object& defaults, Reply<> stored) {
  for (const auto& [key, value] : defaults) m_Defaults.Set(key, value);
  m_Context.link.Request("remote-config/defaults", Route::OnDevice, [stored](const ServiceError&) {
    if (stored) stored();
  });
}

void LocalRemoteConfig::Fetch(Reply<FetchStatus> reply) {
  m_Context.link.Request("remote-config/fetch", Route::Network, [this, reply](const ServiceError& error) {
    if (!error) Download();
    reply(error ? FetchStatus::Failure : FetchStatus::Success);
  });
}

void LocalRemoteConfig::Activate(Reply<> activated) {
  m_Context.link.Request("remote-config/activate", Route::OnDevice,
                         [this, activated](const ServiceError& error) {
                           if (!error) m_Active = m_Fetched;
                           activated();
                         });
}

void LocalRemoteConfig::Listen(const std::string& subscriber, Listener listener) {
  if (m_Listeners.empty()) m_SeenText = FileText();
  m_Listeners[subscriber] = std::move(listener);
}

template <class T>
T LocalRemoteConfig::Get(std::string_view key) const {
  const Json& active = m_Active[key];
  if (const std::optional<T> value = active.As<T>()) return *value;
  if (!active.IsNull()) LogWarning("{}: \"{}\" has the wrong kind of value", kFile, key);
  return m_Defaults[key].As<T>().value_or(T{});
}

bool LocalRemoteConfig::GetBool(std::string_view key) const { return Get<bool>(key); }
std::int64_t LocalRemoteConfig::GetInteger(std::string_view key) const { return Get<std::int64_t>(key); }
double LocalRemoteConfig::GetReal(std::string_view key) const { return Get<double>(key); }
std::string LocalRemoteConfig::GetText(std::string_view key) const { return Get<std::string>(key); }

void LocalRemoteConfig::Update(double realSeconds) {
  if (m_Listeners.empty() || !m_Timer.IsDueAfter(realSeconds)) return;
  if (!m_Context.link.Carries(kUpdateRequest, Route::Network) || FileText() == m_SeenText) return;
  m_Context.link.Request(kUpdateRequest, Route::Network, [this](const ServiceError& error) {
    if (!error) PushChanges();
  });
}

void LocalRemoteConfig::PushChanges() {
  const Json before = m_Fetched;
  const ServiceError error = Download();
  const std::vector<std::string> keys = ChangedKeys(before, m_Fetched);
  if (!error && keys.empty()) return;
  // A listener may stop listening when it is called.
  const auto listeners = m_Listeners;
  for (const auto& [subscriber, listener] : listeners) listener(keys, error);
}

std::string LocalRemoteConfig::FileText() const {
  const std::filesystem::path path = m_Context.profile.PathOf(kFile);
  try {
    return std::filesystem::exists(path) ? File(path, File::Mode::Read).ReadAll() : "{}";
  } catch (const std::system_error&) {
    // No text is no JSON, and is reported like any other faulty file.
    return {};
  }
}

ServiceError LocalRemoteConfig::Download() {
  m_SeenText = FileText();
  m_FetchTime = m_Context.calendar.UtcTicks();
  try {
    Json values = Json::Parse(m_SeenText);
    if (!values.IsObject()) throw JsonError("it must hold an object");
    m_Fetched = std::move(values);
    return std::nullopt;
  } catch (const JsonError& error) {
    LogWarning("{} is ignored: {}", kFile, error.what());
    return "MalformedValues";
  }
}

}  // namespace zelmar
