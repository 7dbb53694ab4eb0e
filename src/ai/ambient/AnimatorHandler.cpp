/*
 * Passes calls made by name from data on to an Animator, and turns events coming back from an
 * animation into calls wired up in data. The first path runs through PlayAnimation() and the
 * setters, the second through TriggerEvent(), which takes an index, and AnimationEventTrigger(),
 * which takes a name.
 */
#include "ai/ambient/AnimatorHandler.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeInfo.h"
#include "platform/Log.h"

namespace zelmar {

void AnimatorHandler::ClsAnimationEvent::Describe(TypeInfo<ClsAnimationEvent>& type) {
  type.Field("Name", &ClsAnimationEvent::Name).Field("TriggerEvent", &ClsAnimationEvent::TriggerEvent);
}

void AnimatorHandler::Describe(TypeInfo<AnimatorHandler>& type) {
  type.Field("_animator", &AnimatorHandler::_animator)
      .Field("_animationEvents", &AnimatorHandler::_animationEvents)
      .Operation("PlayAnimation", &AnimatorHandler::PlayAnimation)
      .Operation("SetTrigger", &AnimatorHandler::SetTrigger)
      .Operation("SetBool", &AnimatorHandler::SetBool)
      .Operation("SetFloat", &AnimatorHandler::SetFloat)
      .Operation("SetInteger", &AnimatorHandler::SetInteger)
      .Operation("TriggerEvent", &AnimatorHandler::TriggerEvent)
      .Operation("AnimationEventTrigger", &AnimatorHandler::AnimationEventTrigger);
}

// A missing animator and an empty name end in the same warning, and nothing is played.
void AnimatorHandler::PlayAnimation(const std::string& animationName) {
  if (!_animator || animationName.empty()) return LogWarning("Animator or animation name is null/empty.");
  _animator->Play(animationName);
}

// The four setters hand their arguments straight on, so _animator must be set before they are
// called.
void AnimatorHandler::SetTrigger(const std::string& name) { _animator->SetTrigger(name); }
void AnimatorHandler::SetBool(const std::string& name, bool value) { _animator->SetBool(name, value); }
void AnimatorHandler::SetFloat(const std::string& name, float value) { _animator->SetFloat(name, value); }
void AnimatorHandler::SetInteger(const std::string& name, int value) { _animator->SetInteger(name, value); }

void AnimatorHandler::AnimationEventTrigger(const std::string& eventName) {
  const auto event = std::ranges::find(_animationEvents, eventName, &ClsAnimationEvent::Name);
  // An unknown name has to return here, since the end iterator must not be dereferenced below.
  if (event == _animationEvents.end())
    return LogWarning("No animation event found with the name: {}", eventName);
  event->TriggerEvent.InvokeGuarded();
}

}  // namespace zelmar
