#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"

namespace zelmar {

/// A state machine whose states are clips. Each layer starts in its first state whenever the animator is
/// enabled; disabling it forgets the parameters. An unknown parameter reads as false or 0.
class Animator : public Animated {
 public:
  /// Taken when everything that it names holds.
  struct Transition {
    static void Describe(TypeInfo<Transition>& type);

    /// Empty for any other state of the layer.
    std::string from;
    std::string to;
    /// Parameters and the flags or numbers that they must equal.
    std::map<std::string, Value> when;
    /// Used up by the transition.
    std::string trigger;
    /// Waits for the clip's end; implied when there is no other condition.
    bool atEnd = false;
  };

  static void Describe(TypeInfo<Animator>& type);

  void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
  void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value) { m_Parameters[name] = value; }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  float GetFloat(const std::string& name) const;
  /// Stays set until a transition uses it.
  void SetTrigger(const std::string& name) { m_Triggers.insert(name); }
  void ResetTrigger(const std::string& name) { m_Triggers.erase(name); }

  /// Plays the state from its start. Throws for an unknown state.
  void Play(const std::string& state);
  bool IsInState(const std::string& state) const;

 private:
  const List<AnimationClip>& States() const { return m_States; }
  void SetStates(List<AnimationClip> states);
  const List<Transition>& Transitions() const { return m_Transitions; }
  void SetTransitions(List<Transition> transitions);

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

  const AnimationClip& State(const std::string& name) const;
  bool IsDue(const Transition& transition, const Playhead& playhead) const;

  List<AnimationClip> m_States;
  List<Transition> m_Transitions;
  std::map<int, Playhead> m_Layers;
  std::map<std::string, float> m_Parameters;
  std::set<std::string> m_Triggers;
};

}  // namespace zelmar
