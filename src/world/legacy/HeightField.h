#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// How finely a height-field terrain, its trees and its small details are to be drawn.
struct HeightFieldSettings {
  int heightmapMaximumLOD = 0;
  float heightmapPixelError = 5;
  float basemapDistance = 5000;
  bool castShadows = false;
  float treeDistance = 20000;
  float detailObjectDistance = 250;
  float detailObjectDensity = 1;
  float treeBillboardDistance = 200;
  float treeCrossFadeLength = 50;
  int treeMaximumFullLODCount = 50;
};

/// A tile of height-field terrain. It only holds settings: the game's ground is generated instead.
class HeightField : public Component, public HeightFieldSettings {
 public:
  Ref<HeightField> left, top, right, bottom;
};

/// Gives its settings to the height field of its object at the start.
class TerrainDetail : public Component, public HeightFieldSettings {
 public:
  static void Describe(TypeInfo<TerrainDetail>& type);

  /// Off, there are no trees or details at any distance.
  bool draw = true;

 private:
  void OnStart() override;
};

/// Links the height field of its object to those around it at the start.
class TerrainNeighbors : public Component {
 public:
  static void Describe(TypeInfo<TerrainNeighbors>& type);

  Ref<HeightField> left, top, right, bottom;

 private:
  void OnStart() override;
};

}  // namespace zelmar
