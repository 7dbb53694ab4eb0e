#pragma once

#include <optional>

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Canvas;
class CanvasGroup;

/// Watches the network for the whole run. When the remote values ask for it, being offline freezes the
/// game behind a warning, which the player leaves by checking again and confirming.
class InternetManager : public Component {
 public:
  static void Describe(TypeInfo<InternetManager>& type);

  void CheckInternetState();
  void CheckForInternetBtn();
  void ConnectionEstablishedOkBtn();
  void HideAllCgs();
  /// The warning step of a check: freezes the game behind the warning while offline, if asked to.
  void GiveInternetWarning();
  /// Shows the connected panel when online, and the no-internet panel otherwise.
  void ConnectionCheckCompleted();

  static inline Ref<InternetManager> Instance;
  /// Raised with the reachability at the first check and at every change.
  static inline RunWide<Action<bool>> InternetConnectionStateChanged;

  /// For designers; checks come every `realtimeSecondsToWait`.
  float _recheckDelay = 3;
  /// Real seconds between two checks.
  float realtimeSecondsToWait = 3;
  /// The real seconds for which the checking panel shows.
  float _internetCheckWait = 2;
  Ref<Canvas> _cnvInternetError;
  Ref<CanvasGroup> _cgNoInternet, _cgRecheckInternet, _cgConnected;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine Watch();
  void ShowOnly(Ref<CanvasGroup> panel);

  std::optional<bool> _isInternetReachable;
};

}  // namespace zelmar
