#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class AudioClip;
class AudioSource;

/// The music, the interface's sounds and the clips that other classes share. The first one lasts across
/// scenes; later copies remove themselves.
class SoundManager : public Component {
 public:
  static void Describe(TypeInfo<SoundManager>& type);

  /// Cuts off the previous sound.
  void Play(Ref<AudioClip> clip);
  void PlayMusic(Ref<AudioClip> clip);
  void playBtnSound();
  void BackBtnSfx();

  static inline Ref<SoundManager> instance;

  Ref<AudioSource> masterAudioSource;
  Ref<AudioSource> bgMusicAudioSource;
  bool buttonSoundEnabled = true;

  Ref<AudioClip> bgMusicSfx;
  Ref<AudioClip> gameplayBgMusicSfx;
  Ref<AudioClip> cashButtonSfx;
  Ref<AudioClip> errorSfx;
  Ref<AudioClip> panelOpeningSfx;
  Ref<AudioClip> sliderClickLoopSfx;
  Ref<AudioClip> startScreenSfx;
  Ref<AudioClip> spinWheel;
  Ref<AudioClip> LoginSfx;
  Ref<AudioClip> Swishes4UISfx;
  Ref<AudioClip> Hologram_Idle_animation_Sfx;
  Ref<AudioClip> victorySfx;
  Ref<AudioClip> flares;
  Ref<AudioClip> checkpoint;
  Ref<AudioClip> suspense;
  Ref<AudioClip> twoX_sound;
  Ref<AudioClip> twoX_sound_2;
  Ref<AudioClip> RewardReceivedAC;
  /// Click, back, confirm, medal.
  List<Ref<AudioClip>> buttonAndAlertsSfx;
  /// Refused, bought.
  List<Ref<AudioClip>> purchaseAlertsSfx;
  /// Radio lines: 0 opens a mission, 1 warns of a missile, 4 is the chatter under a briefing.
  List<Ref<AudioClip>> dialoguesSfx;
  /// Entry 2 plays when a mission is lost.
  List<Ref<AudioClip>> defeatSfx;

 private:
  void OnCreate() override;
};

}  // namespace zelmar
