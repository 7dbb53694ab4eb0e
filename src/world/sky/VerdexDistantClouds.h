#pragma once

#include "engine/core/Ref.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A ring of cloud banks on the horizon.
class VerdexDistantClouds : public Component {
 public:
  /// At most 16, each in a direction of its own.
  static void Create(int n);

  static inline Ref<VerdexDistantClouds> instance;

 private:
  void OnCreate() override { instance = this; }
  void GenerateMesh(int num);
  void AddBank(float yaw);

  Mesh m_Mesh{"Distant Clouds"};
};

}  // namespace zelmar
