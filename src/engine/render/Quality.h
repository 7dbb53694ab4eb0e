#pragma once

#include <string>

namespace zelmar {

template <class T>
class TypeInfo;

/// A row of `qualityLevels` in data/engine.lua. It changes what is seen, never what happens.
struct QualityLevel {
  static void Describe(TypeInfo<QualityLevel>& type);

  std::string name;
  /// The cameras' resolution as a share of the window's. Overlays always have all of it.
  float renderScale = 1;
  bool antiAliasing = false;
  /// Higher keeps models detailed further away.
  float distanceBias = 1;
  /// The share of an effect's particles that is drawn.
  float particleShare = 1;
};

/// The quality level in force, from 0 for the lowest.
class Quality {
 public:
  static int LevelCount();
  static int Level();
  /// Takes the nearest level that exists.
  static void SetLevel(int level);
  static const QualityLevel& Current();

  /// How many of their largest mipmaps the scene's textures go without.
  static int MipmapLimit();
  static void SetMipmapLimit(int limit);
};

}  // namespace zelmar
