#include "framework/calls/ExtensionMethods.h"

#include "engine/core/Names.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Is.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

std::string FromOwner(const Object& owner, std::string_view message) {
  return fmt::format("{}-{}", owner.Name(), message);
}

}  // namespace

void ExtensionMethods::DebugLog(const Object& owner, std::string_view message, std::string_view color) {
  StaticMethods::DebugLog(FromOwner(owner, message), color);
}

void ExtensionMethods::DebugLogWarning(const Object& owner, std::string_view message,
                                       std::string_view color) {
  StaticMethods::DebugLogWarning(FromOwner(owner, message), color);
}

void ExtensionMethods::DebugLogError(const Object& owner, std::string_view message, std::string_view color) {
  StaticMethods::DebugLogError(FromOwner(owner, message), color);
}

void ExtensionMethods::SafeInvoke(Ref<Object> caller, const Callback<>& action) {
  if (!caller || !action) return LogError("SafeInvoke Error");
  action();
}

bool ExtensionMethods::IsPlaystoreVersion(const Object& /*object*/) { return Is::PlaystoreVersion(); }

bool ExtensionMethods::CanShowAds(const Object& /*object*/) { return Is::CanShowAds(); }

void ExtensionMethods::ReportSkipped(const std::type_info& type) {
  if (Is::DebugBuild()) LogWarning("[SafeCall] Skipped call on {}: instance was null", ShortName(type));
}

void ExtensionMethods::ReportCaught(const std::type_info& type, const std::exception& error) {
  if (Is::DebugBuild()) LogError("[SafeCall] Exception calling {}: {}", ShortName(type), error.what());
}

}  // namespace zelmar
