/*
 * Each late frame sets the neighbouring source's pitch and volume from two curves, both read at
 * the main engine sound's current pitch.
 */
#include "flight/model/EngineSoundLayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void EngineSoundLayer::Describe(TypeInfo<EngineSoundLayer>& type) {
  type.Field("engine", &EngineSoundLayer::engine)
      .Field("pitch", &EngineSoundLayer::pitch)
      .Field("volume", &EngineSoundLayer::volume);
}

void EngineSoundLayer::OnCreate() { m_Source = Owner().GetComponent<AudioSource>(); }

void EngineSoundLayer::OnLateFrame() {
  m_Source->pitch = pitch.Evaluate(engine->pitch);
  m_Source->volume = volume.Evaluate(engine->pitch);
  // Silent too while the main source isn't playing, so it isn't heard alone.
  m_Source->mute = engine->mute || !engine->IsPlaying();
}

}  // namespace zelmar
