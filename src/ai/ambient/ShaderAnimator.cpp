/*
 * Animates a material by writing shader parameters in each frame. Scroll() builds up an offset for
 * each of three textures, while Pulse() works out two strengths from the clock and keeps no state.
 * Each effect has its own switch, property name and speed, and _canAnimateShader stops them
 * together. The writes go to the renderer's own material, which OnCreate() sets up, so other
 * objects with the same shared material are left alone.
 */
#include "ai/ambient/ShaderAnimator.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void ShaderAnimator::Describe(TypeInfo<ShaderAnimator>& type) {
  type.Field("_canAnimateShader", &ShaderAnimator::_canAnimateShader)
      .Field("_animateMainTexture", &ShaderAnimator::_animateMainTexture)
      .Field("_mainTextureOffsetPropertyName", &ShaderAnimator::_mainTextureOffsetPropertyName)
      .Field("_mainTextureOffsetSpeed", &ShaderAnimator::_mainTextureOffsetSpeed)
      .Field("_animateNormalTexture", &ShaderAnimator::_animateNormalTexture)
      .Field("_normalTextureOffsetPropertyName", &ShaderAnimator::_normalTextureOffsetPropertyName)
      .Field("_normalTextureOffsetSpeed", &ShaderAnimator::_normalTextureOffsetSpeed)
      .Field("_animateNormalTexture2", &ShaderAnimator::_animateNormalTexture2)
      .Field("_normalTexture2OffsetPropertyName", &ShaderAnimator::_normalTexture2OffsetPropertyName)
      .Field("_normalTexture2OffsetSpeed", &ShaderAnimator::_normalTexture2OffsetSpeed)
      .Field("_animateNormalStrength", &ShaderAnimator::_animateNormalStrength)
      .Field("_normalStrengthPropertyName", &ShaderAnimator::_normalStrengthPropertyName)
      .Field("_normalStrengthRange", &ShaderAnimator::_normalStrengthRange)
      .Field("_normalStrengthLerpSpeed", &ShaderAnimator::_normalStrengthLerpSpeed)
      .Field("_animateNormal2Strength", &ShaderAnimator::_animateNormal2Strength)
      .Field("_normal2StrengthPropertyName", &ShaderAnimator::_normal2StrengthPropertyName)
      .Field("_normal2StrengthRange", &ShaderAnimator::_normal2StrengthRange)
      .Field("_normal2StrengthLerpSpeed", &ShaderAnimator::_normal2StrengthLerpSpeed);
}

// The copy is made now, so that what starts on the object later writes the material that is drawn.
void ShaderAnimator::OnCreate() {
  m_Renderer = Owner().GetComponent<MeshRenderer>();
  // Without a shared material there is nothing to copy, so the call is skipped.
  if (m_Renderer && m_Renderer->SharedMaterial()) m_Renderer->OwnMaterial();
}

void ShaderAnimator::OnFrame() {
  // While this is off the scroll offsets stay as they are and later carry on from there. The
  // strengths follow the clock, so they resume wherever it has got to.
  if (!_canAnimateShader) return;
  if (_animateMainTexture)
    Scroll(_mainTextureOffsetPropertyName, _mainTextureOffsetSpeed, _currentMainTextureOffset);
  if (_animateNormalTexture)
    Scroll(_normalTextureOffsetPropertyName, _normalTextureOffsetSpeed, _currentNormalOffset);
  if (_animateNormalTexture2)
    Scroll(_normalTexture2OffsetPropertyName, _normalTexture2OffsetSpeed, _currentNormal2Offset);
  if (_animateNormalStrength)
    Pulse(_normalStrengthPropertyName, _normalStrengthRange, _normalStrengthLerpSpeed);
  if (_animateNormal2Strength)
    Pulse(_normal2StrengthPropertyName, _normal2StrengthRange, _normal2StrengthLerpSpeed);
}

void ShaderAnimator::Scroll(const std::string& texture, Vec2 speed, Vec2& offset) const {
  // At a speed of practically zero nothing is written, and the texture keeps whatever offset its
  // material already has.
  if (Length(speed) < kTinyLength) return;
  offset += speed * Time::Delta();
  // On a repeating texture an offset of 1 looks the same as 0, so going back is not seen and the
  // number stays small. At 0.02 a second that takes 50 seconds. The axes go back separately, as
  // their speeds may differ.
  if (offset.x >= 1) offset.x = 0;
  if (offset.y >= 1) offset.y = 0;
  m_Renderer->OwnMaterial().SetTextureOffset(texture, offset);
}

void ShaderAnimator::Pulse(const std::string& parameter, Vec2 range, float speed) const {
  // PingPong runs from 0 to 1 and back. With a speed of 0.1 and a range of 0.1 to 0.5, the
  // strength is 0.3 after 5 seconds, 0.5 after 10 and 0.3 again after 15.
  m_Renderer->OwnMaterial().SetFloat(parameter, Lerp(range.x, range.y, PingPong(Time::Now() * speed, 1)));
}

}  // namespace zelmar
