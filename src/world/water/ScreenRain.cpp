/*
 * Eases the wetness of the lens towards wet or dry and draws it over the camera's picture.
 * ScreenEffects puts the effect on the main camera and hands it the shared settings.
 */
#include "world/water/ScreenRain.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"

namespace zelmar {

void RainDrops::Describe(TypeInfo<RainDrops>& type) {
  type.Field("material", &RainDrops::material)
      .Field("fade", &RainDrops::fade)
      .Field("fadeSeconds", &RainDrops::fadeSeconds);
}

// Relies on IsVisible, which is false without settings.
void ScreenRain::Apply(const Texture& source, RenderTarget& destination) {
  if (settings->material) settings->material->SetFloat("_Amount", m_Wetness);
  Renderer::Blit(source, destination, settings->material.Get());
}

void ScreenRain::OnFrame() {
  if (!settings) return;
  // A fade time of 0 or less jumps to the target in one frame.
  const float step = settings->fadeSeconds > 0 ? Time::Delta() / settings->fadeSeconds : 1;
  m_Wetness = MoveTowards(m_Wetness, settings->fade ? 0 : 1, step);
}

void ScreenEffects::Describe(TypeInfo<ScreenEffects>& type) { type.Field("rain", &ScreenEffects::rain); }

void ScreenEffects::OnFrame() {
  if (!rain || (m_Effect && m_Effect->IsRunning())) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // The effect that stopped running goes before its successor is made, which starts dry.
  Destroy(m_Effect);
  m_Effect = camera->Owner().AddComponent<ScreenRain>();
  m_Effect->settings = rain;
}

// Clearing the reference lets a later frame build a new effect.
void ScreenEffects::OnDisable() { Destroy(std::exchange(m_Effect, {})); }

}  // namespace zelmar
