/*
 * Keeps the ready state that the service plug-ins share and raises the events that tell of it. A
 * start or a termination sets the state to false without an event; `InitializePassed` and
 * `InitializeFailed` set it and then raise theirs. Writes made through `SetIsInitialized` also
 * refresh the words shown on the asset.
 */
#include "services/plugins/SO_Plugin.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "framework/calls/ExtensionMethods.h"

namespace zelmar {

void SO_Plugin::ClsEvents::Describe(TypeInfo<ClsEvents>& type) {
  type.Field("OnInitializeFail", &ClsEvents::OnInitializeFail)
      .Field("OnInitializePass", &ClsEvents::OnInitializePass);
}

void SO_Plugin::Describe(TypeInfo<SO_Plugin>& type) {
  type.Field("_events", &SO_Plugin::_events)
      .ReadOnly("__isInitialized", &SO_Plugin::GetIsInitialized)
      .Field("_isInitializedString", &SO_Plugin::_isInitializedString)
      .ReadOnly("IsPluginInitialized", &SO_Plugin::IsPluginInitialized)
      .Operation("Initialize", &SO_Plugin::Initialize)
      .Operation("InitializeFailed", &SO_Plugin::InitializeFailed)
      .Operation("InitializePassed", &SO_Plugin::InitializePassed)
      .Operation("IsPluginInitialized", &SO_Plugin::IsPluginInitialized)
      .Operation("Terminate", &SO_Plugin::Terminate);
}

// False, not empty: from here on a reader can tell a plug-in that is starting or has failed from
// one never started.
void SO_Plugin::Initialize() { SetReady(false, "Initialize"); }

void SO_Plugin::Terminate() { SetReady(false, "Terminate"); }

void SO_Plugin::InitializeFailed() {
  SetReady(false, "InitializeFailed");
  _events.OnInitializeFail.Invoke();
}

void SO_Plugin::InitializePassed() {
  // The state is written before the event is raised, so a listener that asks `IsPluginInitialized`
  // already gets true.
  SetReady(true, "InitializePassed");
  _events.OnInitializePass.Invoke();
}

void SO_Plugin::Trace(std::string_view message) const {
  ExtensionMethods::DebugLog(*this, message, Colors::Grey);
}

void SO_Plugin::TraceError(std::string_view message) const {
  ExtensionMethods::DebugLogError(*this, message, Colors::Grey);
}

void SO_Plugin::SetReady(bool ready, std::string_view operation) {
  Trace(fmt::format("{}: {}()", Name(), operation));
  SetIsInitialized(ready);
}

namespace {
std::string Words(std::optional<bool> state) {
  if (!state) return {};
  return *state ? "True" : "False";
}
}  // namespace

std::optional<bool> SO_Plugin::GetIsInitialized() const {
  // Refreshing the words on a read too brings them into line after a subclass has written
  // `__isInitialized` directly. The string is mutable so that this const method can do it.
  _isInitializedString = Words(__isInitialized);
  return __isInitialized;
}

void SO_Plugin::SetIsInitialized(std::optional<bool> state) {
  __isInitialized = state;
  _isInitializedString = Words(state);
}

}  // namespace zelmar
