#pragma once

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace zelmar {

/// In the scene and switched on. A unit that has been destroyed or returned to its pool is not.
inline bool IsPresent(Ref<SceneObject> object) { return object && object->IsActiveInHierarchy(); }

inline bool AllPresent(const List<Ref<SceneObject>>& objects) {
  return std::ranges::all_of(objects, IsPresent);
}
inline bool NonePresent(const List<Ref<SceneObject>>& objects) {
  return std::ranges::none_of(objects, IsPresent);
}

/// Passes over those that have been destroyed.
inline void SetAllActive(const List<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace zelmar
