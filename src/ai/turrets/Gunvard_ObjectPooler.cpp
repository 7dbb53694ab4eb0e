/*
 * Hands out inactive copies of a template for reuse. Nothing is marked as taken: a caller of
 * GetPooledObject must activate the copy, or the next call may return it again.
 */
#include "ai/turrets/Gunvard_ObjectPooler.h"

#include "engine/scene/World.h"

namespace zelmar {

void Gunvard_ObjectPooler::Fill(Ref<SceneObject> original, int amount, Ref<SceneObject> holder) {
  pooledObject = original;
  pooledAmount = amount;
  for (int i = 0; original && i < pooledAmount; ++i) {
    const Ref<SceneObject> copy = pooledObjects.emplace_back(Instantiate(original));
    copy->SetActive(false);
    copy->SetParent(holder);
  }
}

Ref<SceneObject> Gunvard_ObjectPooler::GetPooledObject() {
  for (const Ref<SceneObject>& copy : pooledObjects) {
    // Skips references that are no longer set.
    if (copy && !copy->IsActiveInHierarchy()) return copy;
  }
  return willGrow && pooledObject ? pooledObjects.emplace_back(Instantiate(pooledObject)) : nullptr;
}

Ref<SceneObject> Gunvard_ObjectPooler::Show(Vec3 position, Quat rotation) {
  const Ref<SceneObject> copy = GetPooledObject();
  if (!copy) return {};
  // Placed before activation, so whatever starts on enabling starts in the right place.
  copy->SetPose(position, rotation);
  copy->SetActive(true);
  return copy;
}

}  // namespace zelmar
