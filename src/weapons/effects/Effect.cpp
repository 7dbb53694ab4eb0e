/*
 * Collects the particle systems below its object once, then checks them in every frame and
 * recycles itself when none is playing. With no particle systems at all, the first frame recycles
 * it.
 */
#include "weapons/effects/Effect.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void Effect::OnCreate() { m_ParticleSystemArray = Owner().GetComponentsInChildren<ParticleSystem>(); }

void Effect::OnFrame() {
  if (std::ranges::none_of(m_ParticleSystemArray,
                           [](Ref<ParticleSystem> system) { return system->IsPlaying(); }))
    Recycle();
}

}  // namespace zelmar
