#include "progress/ProgressTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "progress/audio/AudioManager.h"
#include "progress/audio/SO_AudioClips.h"
#include "progress/audio/SoundManager.h"
#include "progress/items/SO_Chest.h"
#include "progress/items/SO_Jet.h"
#include "progress/items/SO_PowerUp.h"
#include "progress/missiles/Missiles_Data.h"

namespace zelmar {

void RegisterProgressTypes() {
  RegisterType<AudioManager>();
  RegisterType<SO_AudioClips>();
  RegisterType<SoundManager>();
  RegisterType<SO_Chest>();
  RegisterType<SO_Item>();
  RegisterType<SO_Jet>();
  RegisterType<SO_JetsPack>();
  RegisterType<SO_PowerUp>();
  RegisterType<SO_PowerUpsManager>();
  RegisterType<SO_Reward>();
  RegisterType<SO_RewardCard>();
  RegisterType<SO_Skin>();
  RegisterType<SO_SkinsPack>();
  RegisterType<Missiles_Data>();
}

}  // namespace zelmar
