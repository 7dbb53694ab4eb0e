#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/System.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A component that is moved on with the tweens, after the routines and before `OnLateFrame`.
class Animated : public Component {
 public:
  static void Describe(TypeInfo<Animated>& type);

  float speed = 1;
  /// Plays on while the game is paused.
  bool realTime = false;

 protected:
  void OnEnable() override;

 private:
  friend class AnimationSystem;

  virtual void Advance(float seconds) = 0;

  bool m_Listed = false;
};

/// Owns the tweens, and advances them and every enabled `Animated`.
class AnimationSystem : public System<AnimationSystem> {
 public:
  Tween& Adopt(std::unique_ptr<Tween> tween);
  std::unique_ptr<Tween> Release(Tween& tween);
  void KillWhere(const std::function<bool(const Tween&)>& matches);

  void RunFrame();

  bool realTimeByDefault = false;
  RandomGenerator shakes;

 private:
  friend class Animated;

  /// A released tween leaves a null behind until the end of the pass.
  std::vector<std::unique_ptr<Tween>> m_Tweens;
  std::vector<Ref<Animated>> m_Animated;
};

}  // namespace zelmar
