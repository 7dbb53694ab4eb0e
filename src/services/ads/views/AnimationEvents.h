#pragma once

#include "engine/scene/Component.h"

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

  bool isTutorialScene = false;
  bool _isResetMissionAnimation = false;
  Ref<SO_Event> _soEventAdLoad;
  Ref<SO_Event> _soEventAdShow;

 private:
  bool hasRequested = false;
};

}  // namespace zelmar
