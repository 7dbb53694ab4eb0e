/*
 * Implements the guarded calls and the debug lines that carry their object's name. The debug calls
 * put the name in front and pass through StaticMethods, which drops them outside debugging. The
 * reports for the SafeCall templates are also limited to debugging, while a failed SafeInvoke is
 * logged in every build. The remaining methods forward to Temp and Is, so the templates in the
 * header need neither include.
 */
#include "framework/calls/ExtensionMethods.h"

#include "engine/core/Names.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

// An owner named Jet with the message "hit" gives "Jet-hit".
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

// There is no try block here, so unlike the event form, an exception from the action reaches the
// code that called this.
void ExtensionMethods::SafeInvoke(Ref<Object> caller, const Callback<>& action) {
  // A bare function has no target object.
  const Handle target = action.Owner();
  // A serial of 0 refuses a bare function even when it could be called.
  if (!caller || !action || target.serial == 0) return LogError("SafeInvoke Error");
  action();
}

// A missing caller or an event with no calls is passed over without a log line.
void ExtensionMethods::SafeInvoke(Ref<Object> caller, const Event<>& event) {
  if (!caller || event.IsEmpty()) return;
  try {
    event.Invoke();
  } catch (const std::exception& error) {
    ReportInvokeFailure(*caller, error);
  }
}

void ExtensionMethods::ReportSkipped(const std::type_info& type, std::string_view why) {
  if (StaticMethods::IsDebugging()) LogWarning("[SafeCall] Skipped call on {}: {}", ShortName(type), why);
}

void ExtensionMethods::ReportCaught(const std::type_info& type, const std::exception& error) {
  if (StaticMethods::IsDebugging())
    LogError("[SafeCall] Exception calling {}: {}", ShortName(type), error.what());
}

void ExtensionMethods::ReportInvokeFailure(std::string_view form, const std::type_info& caller,
                                           const std::exception& error) {
  LogError("{} Exception in {}: {}", form, ShortName(caller), error.what());
}

// Takes the object itself, so the line shows its own name, where the other form can only show the
// type.
void ExtensionMethods::ReportInvokeFailure(const Object& caller, const std::exception& error) {
  LogError("SafeInvoke Exception in {}: {}", caller.Name(), error.what());
}

int ExtensionMethods::ActiveSceneIndex() { return Temp::GetActiveSceneIndex(); }

bool ExtensionMethods::TutorialNotPlayedAndSelectJetForTutorial() {
  return Is::TutorialNotPlayedAndSelectJetForTutorial();
}

bool ExtensionMethods::InternetReachable() { return Is::InternetReachable(); }

bool ExtensionMethods::PlaystoreVersion() { return Is::PlaystoreVersion(); }

bool ExtensionMethods::AdsAllowed() { return Is::CanShowAds(); }

}  // namespace zelmar
