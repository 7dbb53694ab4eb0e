#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

class SO_Event;

/// Lets an animation's cues ask for an interstitial, as far as the remote values allow.
class AnimationEvents : public Component {
 public:
  static void Describe(TypeInfo<AnimationEvents>& type);

  /// Once only, unless this is a mission reset's animation.
  void LoadAd();
  void ShowAd();
  /// Switches the object off a real second later.
  void DeactivateUI();
  // Kept for older cues; neither does anything.
  void RequestlargeBanner() {}
  void ShowlargeBanner() {}
  /// The remote values that the requests consult.
  DB_Firebase::ClsData _fbData() const { return DB_Firebase::Instance()->Data; }

  bool isTutorialScene = false;
  bool _isResetMissionAnimation = false;
  Ref<SO_Event> _soEventAdLoad;
  Ref<SO_Event> _soEventAdShow;

 private:
  bool hasRequested = false;
  /// Nothing fills it: the switch-off is a one-off wait.
  RoutineHandle _deactivationHandle;
};

}  // namespace zelmar
