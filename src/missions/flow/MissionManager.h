#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace zelmar {

class Animator;
class AudioClip;
class AudioSource;
class Image;
class Text;

/// The course of a mission: types the briefing, starts the fight, and turns a report of success or failure
/// into the scene's event. Its object is named "MissionManager".
class MissionManager : public Component {
 public:
  static void Describe(TypeInfo<MissionManager>& type);
  static Ref<MissionManager> GetInstance() { return ms_Instance; }

  // Each report raises its event anew.
  void MissileSuccess();
  void MissionSuccess() { MissileSuccess(); }
  void MissionSuccessWithoutDelay();
  void MissionFailure();

  /// Stops the clock and every sound.
  static void PauseGame();
  static void UnPauseGame();
  static void DestroyEnemyAndAllyJets();
  /// Despite its name, goes straight to the hangar.
  static void ReloadCurrentScene();

  static LayerMask GroundLayer();
  bool IsBriefing() const { return m_IsActive || m_DescriberEnd; }

  static inline Ref<MissionManager> ms_Instance;

  /// Is told "starting" for as long as the briefing lasts, and "ending" at a success.
  Ref<Animator> figherAnimator;
  /// Without a briefing the scene must raise `missionStartEvent` itself.
  bool describeMission = false;
  Event<> missionBeforeStartEvent, missionStartEvent, missionSuccessEvent, missionFailureEvent;

  /// Fades out as the briefing begins.
  Ref<Image> BG;
  float BGFadeSpeed = 1;
  Ref<Text> typeText;
  /// The mission's manager writes the first.
  List<std::string> sentenceArray;
  /// Really the seconds that a letter takes.
  float lettersPerSecond = 0.1f;
  float sentenceInterval = 1;
  float finalSentenceWait = 2;
  Ref<AudioClip> typeAudio;
  float audioPitch = 1, audioVolume = 1;

  float _delayMissionSuccess = 3, _delayMissionFailure = 3;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void StartDescriber();
  void FadeBackground();
  /// Pauses before each sentence, then types it letter by letter.
  void TypeOn();
  void StartMission();
  void AnnounceSuccess();
  void AnnounceFailure();
  static void EndAsPassed();
  static std::string GetFailurLogEvent();
  void playFailedSfx();

  Ref<AudioSource> m_TypeAudioSource;
  // The describer: a sentence is being typed, typing is under way, and the final wait is running.
  bool m_Continue = false, m_IsActive = false, m_DescriberEnd = false;
  int m_SentenceIndex = 0;
  // When the pause before a sentence, the sentence and the final wait began.
  float m_SentencePauseTimer = 0, m_SentenceStartTimer = 0, m_FinalSentenceWaitTimer = 0;
};

}  // namespace zelmar
