/*
 * Describes the component to reflection, so that its fields and operations can be reached by name,
 * and implements its spawning, time scale, held loads, motion and counting.
 */
#include "drive/Probe.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {

void Probe::Describe(TypeInfo<Probe>& type) {
  type.Field("velocity", &Probe::velocity)
      .Field("turbulence", &Probe::turbulence)
      .Field("partner", &Probe::partner)
      .Field("onContact", &Probe::onContact)
      .Field("onTrigger", &Probe::onTrigger)
      .Field("secondsCounted", &Probe::secondsCounted)
      .ReadOnly("loadProgress", &Probe::LoadProgress)
      .Operation("SpawnCopy", &Probe::SpawnCopy)
      .Operation("SetTimeScale", &Probe::SetTimeScale)
      .Operation("LoadAndHold", &Probe::LoadAndHold)
      .Operation("ReleaseLoad", &Probe::ReleaseLoad);
}

void Probe::SpawnCopy(Ref<SceneObject> original) { Instantiate(original); }

void Probe::SetTimeScale(float scale) { Time::SetScale(scale); }

void Probe::LoadAndHold(const std::string& scene) {
  m_Load = SceneManager::LoadAsync(scene);
  // Holds the scene back until ReleaseLoad sets the flag. ReleaseLoad and LoadProgress both use
  // this load, so it has to be started first.
  m_Load->allowActivation = false;
}

void Probe::OnPhysicsStep() {
  // The random part is drawn anew at each step, and the sum is scaled by the step's length.
  Owner().Move((velocity + Random().InsideUnitSphere() * turbulence) * Time::Delta());
}

Routine Probe::CountSeconds() {
  // Counts after each wait, so the field stays 0 for the first second.
  for (;; ++secondsCounted) co_await Seconds(1);
}

}  // namespace zelmar
