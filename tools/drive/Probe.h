#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/reflection/Event.h"
#include "engine/scene/SceneManager.h"

namespace zelmar {

/// Lets a fixture scene reach the parts of the engine that only code can, and reports what happens to it.
class Probe : public Component, public ContactListener {
 public:
  static void Describe(TypeInfo<Probe>& type);

  void SpawnCopy(Ref<SceneObject> original);
  void SetTimeScale(float scale);
  void LoadAndHold(const std::string& scene);
  void ReleaseLoad() { m_Load->allowActivation = true; }
  float LoadProgress() const { return m_Load->Progress(); }

  /// Units a second, moved by writing the transform.
  Vec3 velocity;
  /// The most that each step adds to the velocity at random.
  float turbulence = 0;
  Ref<SceneObject> partner;
  Event<> onContact;
  Event<> onTrigger;
  int secondsCounted = 0;

 private:
  void OnStart() override { StartRoutine(CountSeconds()); }
  void OnPhysicsStep() override;
  void OnContactEnter(const Contact&) override { onContact.Invoke(); }
  void OnTriggerEnter(Collider&) override { onTrigger.Invoke(); }
  Routine CountSeconds();

  Ref<SceneLoad> m_Load;
};

}  // namespace zelmar
