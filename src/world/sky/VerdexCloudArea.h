#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/RunWide.h"
#include "engine/render/resources/Mesh.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// One close cloud.
struct VerdexCloudSegment {
  void Init(int t, Vec3 _offset);
  /// Clouds keep the height that they were given.
  void CheckH() {}

  /// The next cell of the 4 x 4 atlas.
  static inline RunWide<int> uvIndex{0};

  /// The number of its quad in the mesh.
  int triangle = 0;
  /// Greater is drawn first. Nothing sets it yet: the clouds are too soft for their order to show.
  float dist = 0;
  Vec3 offset;
  Vec2 uv;
};

/// The clouds that jets fly among: one mesh of points, which the shader spreads to face the camera.
class VerdexCloudArea : public Component {
 public:
  static void Describe(TypeInfo<VerdexCloudArea>& type);

  /// At least five; none hides the area.
  static void Create(int num);
  static void Hide();

  static inline Ref<VerdexCloudArea> instance;
  /// The sun's disc, which the weather hands over.
  static inline Ref<SceneObject> sun;

  /// Half the edge of the square that they are scattered over.
  float spread = 3000;
  List<VerdexCloudSegment> segments;
  int segmentsCount = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { sorting = false; }
  void CreateInt(int num);
  void GenerateMesh();
  /// Lists the triangles in the order of the segments.
  void UpdateMesh();
  Routine UpdateClouds();
  /// Spread over as many frames as it takes.
  Routine Sort();
  void Swap(int a, int b);

  Mesh m_Mesh{"Close Clouds"};
  float m_NextSortTime = 0;
  bool sorting = false;
  bool lastSortSuccesful = false;
};

}  // namespace zelmar
