/*
 * Runs a state machine with one playhead for each layer of clips. Enabling starts the first state
 * of each layer; after that, every advance tests the transitions against what each layer is
 * playing, switches if one is due and moves the playhead on. Parameters and triggers are shared by
 * all layers. States must be set before transitions, which are checked against them.
 */
#include "engine/animation/Animator.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

// Truth values become 1 or 0, so conditions of either kind compare as numbers.
float AsParameter(const Value& value) { return value.If<bool>() ? value.AsBool() : value.AsFloat(); }

}  // namespace

void Animator::Transition::Describe(TypeInfo<Transition>& type) {
  type.Field("from", &Transition::from)
      .Field("to", &Transition::to)
      .Field("when", &Transition::when)
      .Field("trigger", &Transition::trigger)
      .Field("atEnd", &Transition::atEnd);
}

void Animator::Describe(TypeInfo<Animator>& type) {
  type.Base<Animated>()
      .Property("states", &Animator::States, &Animator::SetStates)
      .Property("transitions", &Animator::Transitions, &Animator::SetTransitions)
      .Operation("SetBool", &Animator::SetBool)
      .Operation("SetInteger", &Animator::SetInteger)
      .Operation("SetFloat", &Animator::SetFloat)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger)
      .Operation("GetBool", &Animator::GetBool)
      .Operation("Play", &Animator::Play)
      .Operation("IsInState", &Animator::IsInState);
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = m_Parameters.find(name);
  // A parameter that was never set reads as 0, so a condition that wants false holds from the
  // start.
  return found == m_Parameters.end() ? 0 : found->second;
}

void Animator::Play(const std::string& state) {
  // The lookup comes first, so an unknown name throws before any layer is touched.
  const AnimationClip& clip = State(state);
  m_Layers[clip.layer].Start(clip);
}

bool Animator::IsInState(const std::string& state) const {
  return std::any_of(m_Layers.begin(), m_Layers.end(),
                     [&](auto& layer) { return layer.second.Clip()->name == state; });
}

void Animator::SetStates(List<AnimationClip> states) {
  for (AnimationClip& state : states) state.Prepare();
  // The playheads point into the old states, so they must go before the list is replaced. Nothing
  // plays then until `Play` or the next enabling.
  m_Layers.clear();
  m_States = std::move(states);
}

// Works on its own copy and stores it at the end, so a bad transition throws and leaves the old
// ones in force.
void Animator::SetTransitions(List<Transition> transitions) {
  for (Transition& transition : transitions) {
    const int layer = State(transition.to).layer;
    if (!transition.from.empty() && State(transition.from).layer != layer) {
      throw DataError(transition.from + " and " + transition.to + " are on different layers");
    }
    for (auto& [name, value] : transition.when) value = AsParameter(value);
    // With neither condition nor trigger a transition would be due at once, so it waits for the
    // end of the clip.
    transition.atEnd |= transition.when.empty() && transition.trigger.empty();
  }
  m_Transitions = std::move(transitions);
}

void Animator::OnEnable() {
  Animated::OnEnable();
  std::set<int> started;
  for (const AnimationClip& state : m_States) {
    // `second` is true only for a layer not seen before: states on layers 0, 0 and 1 start the
    // first and the third.
    if (started.insert(state.layer).second) m_Layers[state.layer].Start(state);
  }
}

void Animator::OnDisable() {
  m_Parameters.clear();
  m_Triggers.clear();
}

// Each layer takes at most one transition per call, and the first due in list order wins. Its
// trigger is used up, so layers that come later no longer see it.
void Animator::Advance(float seconds) {
  for (auto& [layer, playhead] : m_Layers) {
    for (const Transition& transition : m_Transitions) {
      if (!IsDue(transition, playhead)) continue;
      m_Triggers.erase(transition.trigger);
      Play(transition.to);
      break;
    }
    // Asked again for each layer, since a cue on an earlier one may have stopped this component.
    if (IsRunning()) playhead.Advance(seconds);
  }
}

const AnimationClip& Animator::State(const std::string& name) const {
  for (const AnimationClip& state : m_States) {
    if (state.name == name) return state;
  }
  throw DataError("the animator has no state \"" + name + '"');
}

// All the parts of a transition must hold together: source state, end of clip, trigger and every
// condition. Conditions are tested for exact equality, which suits switches and whole numbers.
bool Animator::IsDue(const Transition& transition, const Playhead& playhead) const {
  const AnimationClip& current = *playhead.Clip();
  if (!transition.from.empty() && transition.from != current.name) return false;
  if (transition.atEnd && !playhead.ReachedEnd()) return false;
  if (!transition.trigger.empty() && !m_Triggers.contains(transition.trigger)) return false;
  for (const auto& [name, value] : transition.when) {
    if (GetFloat(name) != value.AsFloat()) return false;
  }
  // A trigger may restart the state that is playing; a condition that merely goes on holding may not.
  const bool restarts = transition.from.empty() && transition.to == current.name;
  // A transition without a source state is tried on every layer, and the layer test lets it act
  // only on its target's own.
  return State(transition.to).layer == current.layer && (!restarts || !transition.trigger.empty());
}

}  // namespace zelmar
