#pragma once

#include <map>
#include <string>

#include "engine/core/List.h"
#include "engine/math/Vector.h"

namespace zelmar {

template <class T>
class TypeInfo;

/// The `physics` table of data/engine.lua.
struct PhysicsSettings {
  static void Describe(TypeInfo<PhysicsSettings>& type);

  Vec3 gravity{0, -9.81f, 0};
  /// For a layer, the layers that it never touches. Each entry holds both ways.
  std::map<std::string, List<std::string>, std::less<>> passThrough;
};

}  // namespace zelmar
