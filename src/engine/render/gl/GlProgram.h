#pragma once

#include <string>
#include <vector>

#include "engine/render/resources/Shader.h"

namespace zelmar {

/// A compiled shader.
class GlProgram {
 public:
  struct VectorUniform {
    void Set(Vec4 value) const;

    std::string name;
    int location;
    unsigned type;
  };

  /// Each reads the texture unit of its own place in the list.
  struct TextureUniform {
    std::string name;
    bool isCube;
  };

  /// A failure is logged with the file, the line and the driver's words.
  explicit GlProgram(const Shader& shader);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  bool IsUsable() const { return m_Usable; }
  void Use() const;
  /// `offsetToClip` projects a point given as its offset from `camera`.
  void SetMatrices(const Mat4& objectToWorld, const Mat4& offsetToClip, Vec3 camera) const;
  const std::vector<VectorUniform>& Vectors() const { return m_Vectors; }
  const std::vector<TextureUniform>& Textures() const { return m_Textures; }

 private:
  void AddStage(const Shader& shader, unsigned stage) const;
  void Link() const;
  void FindUniforms();

  unsigned m_Program;
  bool m_Usable = false;
  std::vector<VectorUniform> m_Vectors;
  std::vector<TextureUniform> m_Textures;
  int m_ObjectToWorld = -1;
  int m_NormalToWorld = -1;
  int m_ObjectToClip = -1;
  int m_OffsetToClip = -1;
};

}  // namespace zelmar
