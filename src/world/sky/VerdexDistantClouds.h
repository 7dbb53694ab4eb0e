#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A ring of cloud banks on the horizon.
class VerdexDistantClouds : public Component {
 public:
  static void Describe(TypeInfo<VerdexDistantClouds>& type);

  /// At most 16, each in a direction of its own.
  static void Create(int n);

  static inline Ref<VerdexDistantClouds> instance;
  /// The banks' directions, in sixteenths of a turn, ordered so that any run of them is well spread.
  static constexpr std::array rnd{12, 0, 6, 8, 11, 4, 7, 2, 15, 13, 1, 9, 5, 3, 14, 10};

 private:
  void OnCreate() override { instance = this; }
  void GenerateMesh(int num);
  void AddBank(float yaw);

  Mesh m_Mesh{"Distant Clouds"};
};

}  // namespace zelmar
