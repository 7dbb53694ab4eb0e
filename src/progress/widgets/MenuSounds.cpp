/*
 * Plays menu sounds through the shared SoundManager, one on enabling and one on call.
 */
#include "progress/widgets/MenuSounds.h"

#include "engine/reflection/TypeInfo.h"
#include "progress/audio/SoundManager.h"

namespace zelmar {

void PanelSound::OnEnable() {
  // Without a sound manager the panel opens silently.
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->panelOpeningSfx);
}

void StartSound::Describe(TypeInfo<StartSound>& type) {
  type.Operation("StartSoundEffect", &StartSound::StartSoundEffect);
}

void StartSound::StartSoundEffect() {
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->startScreenSfx);
}

}  // namespace zelmar
