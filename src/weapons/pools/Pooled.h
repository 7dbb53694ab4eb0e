#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"

namespace zelmar {

class Pool;
class PoolItem;
class SceneObject;

/// The scene's pool of a template, preloaded when it is first asked for. Unset for an unset template.
Ref<Pool> PoolOf(Ref<PoolItem> original);

/// A live copy from the template's pool. Unset for an unset template.
Ref<SceneObject> SpawnPooled(Ref<PoolItem> original, Vec3 position, Quat rotation);
/// The same from a pool that is kept, which is first taken when it is unset.
Ref<SceneObject> SpawnPooled(Ref<Pool>& pool, Ref<PoolItem> original, Vec3 position, Quat rotation);

}  // namespace zelmar
