#pragma once

#include <string_view>

#include "engine/reflection/Type.h"

namespace zelmar {

// How paths in data find objects, active or not. Each name in a path stands for the shallowest descendant
// of that name, "." for the object itself and ".." for its parent. Both throw a `DataError` when nothing
// fits, or two objects fit equally well.

/// Follows the path down from `object`.
SceneObject& FindBelow(SceneObject& object, std::string_view path);

/// Looks for the path's first name in the tree of `scope.self`, then in those of its ancestors, then
/// everywhere. With a leading slash the first name is that of a top object.
SceneObject& FindNearest(const ReadScope& scope, std::string_view path);

}  // namespace zelmar
