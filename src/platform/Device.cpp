/*
 * Lays the values of a profile's JSON file over the device facts, and decides which addresses
 * reach the system. A table pairs each accepted name with a pointer to a DeviceFacts field, and
 * the field's type decides which values fit. An entry that does not fit is logged and skipped, so
 * its fact keeps the value it had.
 */
#include "platform/Device.h"

#include <algorithm>
#include <variant>

#include "platform/Log.h"
#include "platform/storage/Profile.h"

namespace zelmar {
namespace {

constexpr std::string_view kOverridesFile = "device.json";
// Compared letter for letter from the start of the address, so a scheme in capitals is refused.
constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "mailto:"};

struct NamedFact {
  std::string_view name;
  std::variant<bool DeviceFacts::*, int DeviceFacts::*, std::string DeviceFacts::*> member;
};

// A new field of DeviceFacts can be overridden only once it has a row here.
constexpr NamedFact kFacts[] = {
    {"debugBuild", &DeviceFacts::debugBuild},
    {"installer", &DeviceFacts::installer},
    {"reachable", &DeviceFacts::reachable},
    {"hasKeyboard", &DeviceFacts::hasKeyboard},
    {"memoryMegabytes", &DeviceFacts::memoryMegabytes},
    {"versionText", &DeviceFacts::versionText},
    {"versionCode", &DeviceFacts::versionCode},
    {"applicationId", &DeviceFacts::applicationId},
    {"systemVersion", &DeviceFacts::systemVersion},
    {"model", &DeviceFacts::model},
    {"absoluteUrl", &DeviceFacts::absoluteUrl},
};

// Leaves the fact alone when the value does not fit: an int takes 4096, but neither 4096.0 nor
// 3000000000.
template <class T>
bool Assign(T& fact, const Json& value) {
  const std::optional<T> typed = value.As<T>();
  if (typed) fact = *typed;
  return typed.has_value();
}

}  // namespace

void Device::ApplyOverrides(const Profile& profile) {
  const std::optional<Json> overrides = profile.ReadJson(kOverridesFile);
  if (!overrides) return;
  // No return is needed, because Members() is empty for anything but an object.
  if (!overrides->IsObject()) LogWarning("{} is ignored: it must hold an object", kOverridesFile);

  for (const Json::Member& entry : overrides->Members()) {
    const auto* fact = std::ranges::find(kFacts, entry.first, &NamedFact::name);
    if (fact == std::end(kFacts)) {
      LogWarning("{}: there is no fact called \"{}\"", kOverridesFile, entry.first);
    } else if (!std::visit([&](auto member) { return Assign(m_Facts.*member, entry.second); },
                           fact->member)) {
      LogWarning("{}: \"{}\" has the wrong kind of value", kOverridesFile, entry.first);
    }
  }
}

bool Device::OpenAddress(const std::string& address) {
  // Addresses can come from remote configuration, and the system would as gladly run a local file.
  if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return address.starts_with(scheme); })) {
    LogWarning("Not opening \"{}\": it is not a web, mail or store address", address);
    return false;
  }
  return Launch(address);
}

}  // namespace zelmar
