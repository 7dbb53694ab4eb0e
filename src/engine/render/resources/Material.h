#pragma once

#include <memory>
#include <optional>

#include "engine/data/DataAsset.h"
#include "engine/render/resources/Shader.h"
#include "engine/render/resources/ShaderParameters.h"

namespace zelmar {

/// How a shader's colour meets the picture. `Alpha` and `Additive` weigh it by its alpha.
enum class Blend { Opaque, Alpha, Additive, Premultiplied, Multiply };
enum class Cull { Back, Front, None };

/// Lower queues are drawn first. Before `kSkyQueue` near things go first, and after it far things.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kSkyQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// A shader, values for its parameters and the way it is drawn. A material named in data is shared by
/// all that use it; `Clone` makes one to change freely.
class Material : public DataAsset, public ShaderParameters {
 public:
  static void Describe(TypeInfo<Material>& type);

  Material() = default;
  explicit Material(Ref<Shader> shader, std::string name = {});
  /// Throws a `DataError` when there is no such shader.
  explicit Material(const std::string& shaderName, Blend blend = Blend::Opaque);

  const std::string& Name() const override { return m_OwnName.empty() ? DataAsset::Name() : m_OwnName; }

  /// Takes everything but the name.
  void CopyFrom(const Material& original);
  /// A copy of the same name.
  std::unique_ptr<Material> Clone() const;

  int Queue() const { return queue.value_or(blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue); }
  bool WritesDepth() const { return depthWrite.value_or(blend == Blend::Opaque); }

  Ref<Shader> shader;
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  bool depthTest = true;
  /// Unset, these two follow from the blend.
  std::optional<bool> depthWrite;
  std::optional<int> queue;
  /// Keeps the textures from wrapping round, whatever their own setting: for sprites.
  bool clampTextures = false;

 private:
  Ref<Material> Base() const { return m_Base; }
  void SetBase(Ref<Material> base);
  const ShaderParameters& Parameters() const { return *this; }

  std::string m_OwnName;
  Ref<Material> m_Base;
};

}  // namespace zelmar
