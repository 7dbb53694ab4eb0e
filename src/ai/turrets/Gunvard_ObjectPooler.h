#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"

namespace zelmar {

class SceneObject;

/// A turret's own copies of a template. A copy is free whenever it is inactive.
struct Gunvard_ObjectPooler {
  /// Makes so many inactive copies below `holder`. Without a template the pooler stays empty.
  void Fill(Ref<SceneObject> original, int amount, Ref<SceneObject> holder);
  /// Unset when all are in use and the pooler may not grow.
  Ref<SceneObject> GetPooledObject();
  /// A free copy, placed and then activated.
  Ref<SceneObject> Show(Vec3 position, Quat rotation);

  Ref<SceneObject> pooledObject;
  /// How many copies it was filled with.
  int pooledAmount = 20;
  bool willGrow = true;
  List<Ref<SceneObject>> pooledObjects;
};

}  // namespace zelmar
