#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class MeshRenderer;

/// Scrolls the textures of its renderer's own material, and lets the strength of their bumps swell and ebb.
class ShaderAnimator : public Component {
 public:
  static void Describe(TypeInfo<ShaderAnimator>& type);

  bool _canAnimateShader = true;

  bool _animateMainTexture = true, _animateNormalTexture = true, _animateNormalTexture2 = true;
  std::string _mainTextureOffsetPropertyName = "_MainTex", _normalTextureOffsetPropertyName = "_NormalTex",
              _normalTexture2OffsetPropertyName = "_NormalTex2";
  Vec2 _mainTextureOffsetSpeed{0.02f}, _normalTextureOffsetSpeed{0.002f}, _normalTexture2OffsetSpeed{-0.002f};

  bool _animateNormalStrength = true, _animateNormal2Strength = true;
  std::string _normalStrengthPropertyName = "_NormalStrength",
              _normal2StrengthPropertyName = "_Normal2Strength";
  /// The least and the most.
  Vec2 _normalStrengthRange{0.1f, 0.5f}, _normal2StrengthRange{0.1f, 0.5f};
  /// Sweeps a second.
  float _normalStrengthLerpSpeed = 0.1f, _normal2StrengthLerpSpeed = 0.1f;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Scroll(const std::string& texture, Vec2 speed, Vec2& offset) const;
  void Pulse(const std::string& parameter, Vec2 range, float speed) const;

  Ref<MeshRenderer> m_Renderer;
  Vec2 _currentMainTextureOffset, _currentNormalOffset, _currentNormal2Offset;
};

}  // namespace zelmar
