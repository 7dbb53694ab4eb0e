#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Animator;

/// Stands between an animator and wiring in data, in both directions.
class AnimatorHandler : public Component {
 public:
  struct ClsAnimationEvent {
    static void Describe(TypeInfo<ClsAnimationEvent>& type);

    std::string Name;
    Event<> TriggerEvent;
  };

  static void Describe(TypeInfo<AnimatorHandler>& type);

  void PlayAnimation(const std::string& animationName);
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);

  void TriggerEvent(int eventId) { _animationEvents[eventId].TriggerEvent.InvokeGuarded(); }
  /// The first event of that name.
  void AnimationEventTrigger(const std::string& eventName);

  Ref<Animator> _animator;
  List<ClsAnimationEvent> _animationEvents;
};

}  // namespace zelmar
