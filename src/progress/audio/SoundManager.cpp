#include "progress/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

constexpr int kClickSound = 0;
constexpr int kBackSound = 1;

void PlayOn(AudioSource& source, Ref<AudioClip> clip) {
  source.clip = clip;
  source.Play();
}

}  // namespace

void SoundManager::Describe(TypeInfo<SoundManager>& type) {
  type.Field("masterAudioSource", &SoundManager::masterAudioSource)
      .Field("bgMusicAudioSource", &SoundManager::bgMusicAudioSource)
      .Field("buttonSoundEnabled", &SoundManager::buttonSoundEnabled)
      .Field("bgMusicSfx", &SoundManager::bgMusicSfx)
      .Field("gameplayBgMusicSfx", &SoundManager::gameplayBgMusicSfx)
      .Field("cashButtonSfx", &SoundManager::cashButtonSfx)
      .Field("errorSfx", &SoundManager::errorSfx)
      .Field("panelOpeningSfx", &SoundManager::panelOpeningSfx)
      .Field("sliderClickLoopSfx", &SoundManager::sliderClickLoopSfx)
      .Field("startScreenSfx", &SoundManager::startScreenSfx)
      .Field("spinWheel", &SoundManager::spinWheel)
      .Field("LoginSfx", &SoundManager::LoginSfx)
      .Field("Swishes4UISfx", &SoundManager::Swishes4UISfx)
      .Field("Hologram_Idle_animation_Sfx", &SoundManager::Hologram_Idle_animation_Sfx)
      .Field("victorySfx", &SoundManager::victorySfx)
      .Field("flares", &SoundManager::flares)
      .Field("checkpoint", &SoundManager::checkpoint)
      .Field("suspense", &SoundManager::suspense)
      .Field("twoX_sound", &SoundManager::twoX_sound)
      .Field("twoX_sound_2", &SoundManager::twoX_sound_2)
      .Field("RewardReceivedAC", &SoundManager::RewardReceivedAC)
      .Field("buttonAndAlertsSfx", &SoundManager::buttonAndAlertsSfx)
      .Field("purchaseAlertsSfx", &SoundManager::purchaseAlertsSfx)
      .Field("dialoguesSfx", &SoundManager::dialoguesSfx)
      .Field("defeatSfx", &SoundManager::defeatSfx)
      .Operation("Play", &SoundManager::Play)
      .Operation("PlayMusic", &SoundManager::PlayMusic)
      .Operation("playBtnSound", &SoundManager::playBtnSound)
      .Operation("BackBtnSfx", &SoundManager::BackBtnSfx);
}

void SoundManager::OnCreate() {
  if (instance) return Destroy(Owner());
  instance = this;
  Owner().KeepAcrossScenes();
}

void SoundManager::Play(Ref<AudioClip> clip) { PlayOn(*masterAudioSource, clip); }

void SoundManager::PlayMusic(Ref<AudioClip> clip) { PlayOn(*bgMusicAudioSource, clip); }

void SoundManager::playBtnSound() {
  if (buttonSoundEnabled) Play(buttonAndAlertsSfx[kClickSound]);
}

void SoundManager::BackBtnSfx() {
  if (buttonSoundEnabled) Play(buttonAndAlertsSfx[kBackSound]);
}

}  // namespace zelmar
