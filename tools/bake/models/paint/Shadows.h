#pragma once

#include <vector>

#include "bake/models/Model.h"

namespace zelmar {

/// Where a model keeps off light from one direction.
class ShadowMap {
 public:
  ShadowMap(const Model& model, int level, glm::vec3 towardLight, int size);

  glm::vec3 TowardLight() const { return m_TowardLight; }
  bool IsLit(glm::vec3 position, glm::vec3 normal) const;

 private:
  glm::vec3 m_TowardLight;
  int m_Size;
  /// In metres.
  float m_PixelSize;
  /// To pixels, with z toward the light.
  glm::mat4 m_ToMap;
  std::vector<float> m_Heights;
};

/// How much a model's corners are closed off from the light around it.
class Occlusion {
 public:
  Occlusion(const Model& model, int level);

  /// 1 in the open, less in corners.
  float Light(glm::vec3 position, glm::vec3 normal) const;
  /// Darkens the vertices of a mesh that wears no skin.
  void Shade(Mesh& mesh) const;

 private:
  float m_Strength;
  std::vector<ShadowMap> m_Maps;
};

}  // namespace zelmar
