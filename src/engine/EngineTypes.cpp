#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void RegisterEngineTypes() {
  // Objects and their pose
  RegisterType<SceneObject>();

  // Sound
  RegisterType<AudioClip>();
  RegisterType<AudioListener>();
  RegisterType<AudioSource>();
  Assets::RegisterFileType<AudioClip>();
}

}  // namespace zelmar
