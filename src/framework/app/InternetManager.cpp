/*
 * Polls the network in an endless routine that starts with the component. Each round runs the
 * warning step first, then compares the reachability with the last known one and tells listeners
 * about a difference. The warning stops game time, so both the polling and the player's recheck
 * wait in real time. The way out runs from the check button through a delayed result to the OK
 * button, which closes the canvas and lets time run again.
 */
#include "framework/app/InternetManager.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/calls/Delay.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Is.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

void TraceReachable() {
  StaticMethods::DebugLogError(
      fmt::format("InternetManager.Is.InternetReachable: <b>true {}</b>", *Is::GamePaused), Colors::Green);
}

}  // namespace

void InternetManager::Describe(TypeInfo<InternetManager>& type) {
  type.Field("_recheckDelay", &InternetManager::_recheckDelay)
      .Field("_internetCheckWait", &InternetManager::_internetCheckWait)
      .Field("realtimeSecondsToWait", &InternetManager::realtimeSecondsToWait)
      .Field("_cnvInternetError", &InternetManager::_cnvInternetError)
      .Field("_cgNoInternet", &InternetManager::_cgNoInternet)
      .Field("_cgRecheckInternet", &InternetManager::_cgRecheckInternet)
      .Field("_cgConnected", &InternetManager::_cgConnected)
      .Operation("CheckInternetState", &InternetManager::CheckInternetState)
      .Operation("CheckForInternetBtn", &InternetManager::CheckForInternetBtn)
      .Operation("ConnectionEstablishedOkBtn", &InternetManager::ConnectionEstablishedOkBtn)
      .Operation("HideAllCgs", &InternetManager::HideAllCgs)
      .Operation("GiveInternetWarning", &InternetManager::GiveInternetWarning)
      .Operation("ConnectionCheckCompleted", &InternetManager::ConnectionCheckCompleted);
}

void InternetManager::OnCreate() {
  // A second manager removes its whole object and leaves `Instance` with the first, so only one
  // starts polling.
  if (Instance) return Destroy(Owner());
  Instance = this;
  Owner().KeepAcrossScenes();
}

void InternetManager::OnStart() {
  _cnvInternetError->SetEnabled(false);
  StartRoutine(Watch());
}

Routine InternetManager::Watch() {
  while (true) {
    CheckInternetState();
    // A wait in game time would not end while the warning holds the time scale at 0.
    co_await RealSeconds(realtimeSecondsToWait);
  }
}

void InternetManager::CheckInternetState() {
  GiveInternetWarning();
  const bool reachable = Is::InternetReachable();
  // The optional is empty before the first check and so differs from both true and false: the
  // first result is reported even when it is false.
  if (_isInternetReachable == reachable) return;

  StaticMethods::DebugLog(
      fmt::format("InternetManager.CheckInternetState(): Internet is <b><color={}>{}</color></b>",
                  reachable ? "green" : "red", reachable),
      Colors::Grey);
  // Stored before the listener test, so a change that nobody heard is not raised again for someone
  // who subscribes later.
  _isInternetReachable = reachable;
  if (!InternetConnectionStateChanged->HasListeners()) return;
  StaticMethods::DebugLog("InternetManager.CheckInternetState(): isNull: <b>False</b>", Colors::Grey);
  InternetConnectionStateChanged->InvokeGuarded(reachable);
}

void InternetManager::GiveInternetWarning() {
  // With the remote switch off, neither the panels nor the time scale are touched.
  if (!DB_Firebase::Instance()->Data.IsInternetWarningOn) return;
  // Being online again does not close an open warning; that is left to the OK button.
  if (Is::InternetReachable()) return TraceReachable();

  ShowOnly(_cgNoInternet);
  _cnvInternetError->SetEnabled(true);
  StaticMethods::DebugLog("InternetManager.Is.InternetReachable: <b>false</b>", Colors::Red);
  Time::SetScale(0);
}

void InternetManager::CheckForInternetBtn() {
  ShowOnly(_cgRecheckInternet);
  // An earlier press is not cancelled: each gives a result.
  Delay::Method_Realtime_Tocsa({this, &InternetManager::ConnectionCheckCompleted}, _internetCheckWait,
                               Owner());
}

void InternetManager::ConnectionCheckCompleted() {
  // Reachability is read when the delay ends, not when the button was pressed.
  ShowOnly(Is::InternetReachable() ? _cgConnected : _cgNoInternet);
}

void InternetManager::ConnectionEstablishedOkBtn() {
  TraceReachable();
  _cnvInternetError->SetEnabled(false);
  // If the game is also paused, time stays stopped after the warning closes.
  if (!Is::GamePaused) Time::SetScale(1);
}

void InternetManager::HideAllCgs() {
  for (const Ref<CanvasGroup>& panel : {_cgNoInternet, _cgRecheckInternet, _cgConnected})
    StaticMethods::HideCanvasGroup(panel);
}

void InternetManager::ShowOnly(Ref<CanvasGroup> panel) {
  // Hiding all three first means that at most one panel shows, whichever was open before.
  HideAllCgs();
  StaticMethods::ShowCanvasGroup(panel);
}

}  // namespace zelmar
