/*
 * Owns the tweens and keeps a list of enabled `Animated` components, advancing first the one and
 * then the other each frame. Callbacks may add or release entries during a pass, so both lists are
 * cleaned only after their loops.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void Animated::Describe(TypeInfo<Animated>& type) {
  type.Order(kEngineOrder).Field("speed", &Animated::speed).Field("realTime", &Animated::realTime);
}

void Animated::OnEnable() {
  // The flag prevents a second entry when a component is disabled and enabled again before the
  // next clean-up.
  if (!std::exchange(m_Listed, true)) AnimationSystem::Get().m_Animated.emplace_back(this);
}

Tween& AnimationSystem::Adopt(std::unique_ptr<Tween> tween) {
  return *m_Tweens.emplace_back(std::move(tween));
}

std::unique_ptr<Tween> AnimationSystem::Release(Tween& tween) {
  const auto found =
      std::find_if(m_Tweens.rbegin(), m_Tweens.rend(), [&](auto& own) { return own.get() == &tween; });
  if (found == m_Tweens.rend()) throw std::logic_error("the tween is already part of a sequence");
  // Moving the pointer out leaves a null in its slot, so indexes in a running pass stay valid.
  return std::move(*found);
}

void AnimationSystem::KillWhere(const std::function<bool(const Tween&)>& matches) {
  for (const auto& tween : m_Tweens) {
    if (tween && matches(*tween)) tween->Kill();
  }
}

void AnimationSystem::RunFrame() {
  // Indexes survive growth of the vector, and the count taken beforehand leaves tweens added
  // during the pass for the next frame.
  for (std::size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
    Tween* tween = m_Tweens[i].get();
    if (tween && !Guard(tween, "its update", [tween] { tween->Advance(); })) tween->Kill();
  }
  std::erase_if(m_Tweens, [](const auto& tween) { return !tween || tween->IsDestroyed(); });

  for (std::size_t i = 0, count = m_Animated.size(); i < count; ++i) {
    Animated* animated = m_Animated[i].Get();
    if (!animated || !animated->IsRunning()) continue;
    const float seconds = (animated->realTime ? Time::RealDelta() : Time::Delta()) * animated->speed;
    Guard(animated, "its animation", [&] { animated->Advance(seconds); });
  }
  std::erase_if(m_Animated, [](const Ref<Animated>& animated) {
    // Clearing the flag along with the entry lets `OnEnable` list the component again later.
    if (animated) animated->m_Listed = animated->IsRunning();
    return !animated || !animated->m_Listed;
  });
}

}  // namespace zelmar
