#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "world/terrain/TerrainType.h"

namespace zelmar {

/// Marks a hand-made location, and gives the terrain its kind of beach.
class VerdexLocation : public Component {
 public:
  static void Describe(TypeInfo<VerdexLocation>& type);

  /// The empty text: locations have no names to show.
  std::string GetTerrainTypeName() const { return {}; }

  eVerdexTerrainType terrainType = eVerdexTerrainType::land;
  /// What the location holds, for designers; the game reads none of them.
  bool road = false, bridge = false, boats = false, ships = false, tanks = false, town = false;

 private:
  void OnStart() override { PublishBeachSize(terrainType); }
};

/// Keeps the templates of the home base for the whole run. The first one stays.
class VerdexBaseLocation : public Component {
 public:
  static void Describe(TypeInfo<VerdexBaseLocation>& type);

  // The first of each list, if there is one.
  static Ref<SceneObject> GetForestTemplate();
  static Ref<SceneObject> GetBaseLocationTemplate();

  static inline Ref<VerdexBaseLocation> instance;

  List<Ref<SceneObject>> forestTemplates, locationTemplates;

 private:
  void OnCreate() override;
};

}  // namespace zelmar
