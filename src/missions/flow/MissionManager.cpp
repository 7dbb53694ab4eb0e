/*
 * Takes a mission from its briefing to its result. OnCreate prepares the screen and StartDescriber
 * sets the timers; OnFrame then fades the background, types the sentences and, after a last wait,
 * calls StartMission. Three flags carry the briefing along: m_IsActive while sentences remain,
 * m_Continue while one is being typed, and m_DescriberEnd during the last wait. The success and
 * failure calls set Temp::IsLevelEnded and raise their events, directly or through a delayed call.
 */
#include "missions/flow/MissionManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/Delay.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/managers/GameManager.h"
#include "missions/survival/SurvivalMode.h"
#include "progress/audio/SoundManager.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

/// After the mission's manager, which the events at creation call.
constexpr int kFlowOrder = 200;

// Beginners are given longer to read.
constexpr float kBeginnerSentenceInterval = 5;
constexpr float kBeginnerFinalWait = 3;

// Counted from the announcement, so the sound comes this much later than _delayMissionFailure.
constexpr float kFailureSoundDelay = 1;
constexpr int kDefeatSound = 2;

bool InTutorial() { return SO_Scenes::Instance()->Tutorial->IsActive(); }

/// So many characters of a UTF-8 text, or all of it.
std::string_view FirstLetters(std::string_view text, int count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In UTF-8, bytes of the form 10xxxxxx continue a letter and must not be counted. For "aé",
    // three bytes long, a count of 1 stops at the second byte and gives "a"; a count of 2 runs to
    // the end and gives everything. A count of 0 gives an empty view. The result points into the
    // given text, which has to outlive it.
    const bool startsLetter = (text[i] & 0xC0) != 0x80;
    if (startsLetter && count-- == 0) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void MissionManager::Describe(TypeInfo<MissionManager>& type) {
  type.Order(kFlowOrder)
      .Field("figherAnimator", &MissionManager::figherAnimator)
      .Field("describeMission", &MissionManager::describeMission)
      .Field("missionBeforeStartEvent", &MissionManager::missionBeforeStartEvent)
      .Field("missionStartEvent", &MissionManager::missionStartEvent)
      .Field("missionSuccessEvent", &MissionManager::missionSuccessEvent)
      .Field("missionFailureEvent", &MissionManager::missionFailureEvent)
      .Field("BG", &MissionManager::BG)
      .Field("BGFadeSpeed", &MissionManager::BGFadeSpeed)
      .Field("typeText", &MissionManager::typeText)
      .Field("sentenceArray", &MissionManager::sentenceArray)
      .Field("lettersPerSecond", &MissionManager::lettersPerSecond)
      .Field("sentenceInterval", &MissionManager::sentenceInterval)
      .Field("finalSentenceWait", &MissionManager::finalSentenceWait)
      .Field("typeAudio", &MissionManager::typeAudio)
      .Field("audioPitch", &MissionManager::audioPitch)
      .Field("audioVolume", &MissionManager::audioVolume)
      .Field("_delayMissionSuccess", &MissionManager::_delayMissionSuccess)
      .Field("_delayMissionFailure", &MissionManager::_delayMissionFailure)
      .ReadOnly("IsBriefing", &MissionManager::IsBriefing)
      .Operation("MissileSuccess", &MissionManager::MissileSuccess)
      .Operation("MissionSuccess", &MissionManager::MissionSuccess)
      .Operation("MissionSuccessWithoutDelay", &MissionManager::MissionSuccessWithoutDelay)
      .Operation("MissionFailure", &MissionManager::MissionFailure)
      .Operation("PauseGame", &MissionManager::PauseGame)
      .Operation("UnPauseGame", &MissionManager::UnPauseGame)
      .Operation("DestroyEnemyAndAllyJets", &MissionManager::DestroyEnemyAndAllyJets)
      .Operation("ReloadCurrentScene", &MissionManager::ReloadCurrentScene);
}

LayerMask MissionManager::GroundLayer() { return LayerMask::Named({Layers::Terrain}); }

// The briefing

void MissionManager::OnCreate() {
  ms_Instance = this;
  figherAnimator->SetBool("starting", true);
  // Both endings set this flag in Temp, outside this object, so it has to be cleared for the new
  // mission.
  Temp::IsLevelEnded = false;
  // Without a briefing, the background, the text and missionBeforeStartEvent are left alone, and
  // OnFrame returns at once as well.
  if (!describeMission) return;

  missionBeforeStartEvent.Invoke();
  BG->Owner().SetActive(true);
  // With no clip there is no source, which is why TypeOn tests for it.
  if (typeAudio) {
    m_TypeAudioSource = Owner().AddComponent<AudioSource>();
    m_TypeAudioSource->clip = typeAudio;
    m_TypeAudioSource->pitch = audioPitch;
    m_TypeAudioSource->volume = audioVolume;
  }
  typeText->SetText({});
  StartDescriber();
}

// The pause before the first sentence counts from a moment one interval ago, by the interval that holds now.
void MissionManager::StartDescriber() {
  const float now = Time::Now();
  m_Continue = false;
  m_IsActive = true;
  m_SentenceIndex = 0;
  // The first sentence is due at once if the interval stays as it is. If it is 2 here and OnStart
  // raises it to 5, the first sentence waits the remaining 3 seconds.
  m_SentencePauseTimer = now - sentenceInterval;
  if (!sentenceArray.empty()) return;
  // TypeOn reads sentenceArray by index, so it must not run on an empty list. The last wait is set
  // as already over; if OnStart lengthens it from 1 to 3, 2 seconds remain.
  m_IsActive = false;
  m_DescriberEnd = true;
  m_FinalSentenceWaitTimer = now - finalSentenceWait;
}

void MissionManager::OnStart() {
  const Ref<GameManager> game = GameManager::Instance;
  // A scene with no GameManager gets the longer reading times too, not only the first mission of a
  // waypoint level. The values from the scene are overwritten.
  if (!game || (game->IsWaypointLevelOn() && game->selectedMission == 0)) {
    finalSentenceWait = kBeginnerFinalWait;
    sentenceInterval = kBeginnerSentenceInterval;
  }
  if (InTutorial()) {
    const DB_Firebase::ClsData& remote = DB_Firebase::Instance()->Data;
    Prefs::SetBool(PrefKeys::TutorialPlayed, true);
    // The remote counts replace the stored ones and are not added to them, so playing the tutorial
    // again sets both stocks back to these numbers.
    Prefs::SetInt(PrefKeys::SuperMissilesCount, remote.SuperMissilesCount);
    Prefs::SetInt(PrefKeys::Shield_PowerUpsCount, remote.ShieldsCount);
  }
  // Cleared by the first mission of any kind, not just by the tutorial.
  Prefs::SetBool(PrefKeys::FirstAppOpen, false);
}

// The waits read their fields in every frame, so that a button can cut them short.
void MissionManager::OnFrame() {
  if (!describeMission) return;
  FadeBackground();
  if (m_IsActive) TypeOn();
  // Tested after TypeOn, so with a last wait of 0 the mission starts in the same frame in which
  // the last sentence is completed.
  if (m_DescriberEnd && Time::Now() - m_FinalSentenceWaitTimer >= finalSentenceWait) StartMission();
}

void MissionManager::FadeBackground() {
  if (!BG->Owner().IsActive()) return;
  // BGFadeSpeed is alpha per second: at 0.5 a full background is gone after 2 seconds. The test
  // for exactly 0 below relies on MoveTowards stopping at its target.
  BG->SetAlpha(MoveTowards(BG->Alpha(), 0, Time::Delta() * BGFadeSpeed));
  if (BG->Alpha() == 0) BG->Owner().SetActive(false);
}

void MissionManager::TypeOn() {
  const float now = Time::Now();
  // Each sentence has two phases. While m_Continue is false the pause runs, and the sentence
  // before stays on the screen; once it is over, the typing clock starts and the first letters
  // follow in a later frame.
  if (!m_Continue) {
    if (now - m_SentencePauseTimer < sentenceInterval) return;
    m_SentenceStartTimer = now;
    m_Continue = true;
    return;
  }
  const std::string& sentence = sentenceArray[m_SentenceIndex];
  // The elapsed time is divided by lettersPerSecond, so the field acts as the seconds each letter
  // takes: at 0.125, one second shows 8 letters. The whole prefix is worked out anew in each
  // frame, so a slow frame skips no letters.
  const std::string_view typed =
      FirstLetters(sentence, ToInt((now - m_SentenceStartTimer) / lettersPerSecond));
  typeText->SetText(std::string(typed));
  // Not while the clock stands still behind the pause screen, which silences every sound.
  if (m_TypeAudioSource && !m_TypeAudioSource->IsPlaying() && Time::Delta() > 0) m_TypeAudioSource->Play();
  // FirstLetters returns a prefix, so equal byte lengths mean that the whole sentence is shown. An
  // empty sentence is complete in its first typing frame.
  if (typed.size() < sentence.size()) return;

  m_Continue = false;
  m_SentencePauseTimer = now;
  if (++m_SentenceIndex < sentenceArray.Count()) return;
  m_IsActive = false;
  m_DescriberEnd = true;
  m_FinalSentenceWaitTimer = now;
}

void MissionManager::StartMission() {
  typeText->SetText({});
  missionStartEvent.Invoke();
  // A scene without a combat mode has no start panel to skip and no controls to hand over here;
  // the event alone starts it.
  if (const Ref<CombatMode> mode = CombatMode::Current()) {
    mode->skipMissionStartPanel();
    mode->ControlsActivated();
  }
  // Stops OnFrame from starting the mission again in the next frame.
  m_DescriberEnd = false;
  figherAnimator->SetBool("starting", false);
}

// Success

void MissionManager::MissileSuccess() {
  const SO_Scenes& scenes = *SO_Scenes::Instance();
  const bool lingers = scenes.GameplayCampaign->IsActive() || scenes.GameplaySeaOffensive->IsActive();
  // Campaign and sea offensive missions hold the announcement back by _delayMissionSuccess, and
  // other scenes pass 0. The level counts as ended from this call on, not from the announcement.
  Delay::Method_Tocsa({this, &MissionManager::AnnounceSuccess}, lingers ? _delayMissionSuccess : 0);
  EndAsPassed();
}

void MissionManager::MissionSuccessWithoutDelay() {
  // Here the listeners of missionSuccessEvent run before EndAsPassed sets Temp::IsLevelEnded.
  AnnounceSuccess();
  EndAsPassed();
}

void MissionManager::AnnounceSuccess() {
  figherAnimator->SetBool("ending", true);
  missionSuccessEvent.Invoke();
}

void MissionManager::EndAsPassed() {
  Temp::IsLevelEnded = true;
  if (InTutorial()) Analytics::LogEvent("Tutorial_Passed");
}

// Failure

void MissionManager::MissionFailure() {
  Temp::IsLevelEnded = true;
  StaticMethods::DebugLog("MissionFailed()", "#000000");
  if (SurvivalMode::Instance) StaticMethods::ResumeGame();
  Analytics::LogEvent(GetFailurLogEvent());
  // The flag and the log entry above are made at once; only the event and the sounds wait for
  // _delayMissionFailure.
  Delay::Method_Tocsa({this, &MissionManager::AnnounceFailure}, _delayMissionFailure);
}

std::string MissionManager::GetFailurLogEvent() {
  // The GameManager is asked first, so survival and the tutorial are considered only where there
  // is none. Level 4 gives "Campaign_Lvl_Failed_4" in the campaign, and just "4" in a mode other
  // than the two named.
  if (const Ref<GameManager> game = GameManager::Instance) {
    // A lost duel goes by its number alone.
    const char* prefix = game->selectedMode == zModes::Campaign       ? "Campaign_Lvl_Failed_"
                         : game->selectedMode == zModes::SeaOffensive ? "SeaOffensive_Lvl_Failed_"
                                                                      : "";
    return fmt::format("{}{}", prefix, game->LevelNumber());
  }
  // Seven waves passed give "Survival_Wave_Reached_7".
  if (SurvivalMode::Instance)
    return fmt::format("Survival_Wave_Reached_{}", Prefs::Store().GetInt(PrefKeys::WavesPassed));
  return "Tutorial_Failed";
}

void MissionManager::AnnounceFailure() {
  CallLater(kFailureSoundDelay, {this, &MissionManager::playFailedSfx});
  if (SoundManager::instance) SoundManager::instance->bgMusicAudioSource->Stop();
  missionFailureEvent.Invoke();
}

void MissionManager::playFailedSfx() {
  const Ref<SoundManager> sounds = SoundManager::instance;
  // Both are looked up when the sound is due, a second after it was asked for, so it is dropped if
  // the sound manager or the combat mode is gone by then. defeatSfx needs at least three clips.
  if (sounds && CombatMode::Current()) sounds->Play(sounds->defeatSfx[kDefeatSound]);
}

// For the scene's wiring

void MissionManager::PauseGame() {
  StaticMethods::PauseGame(true);
  // Sources are paused one by one, in addition to pausing the game, and UnPauseGame searches for
  // them again instead of remembering which were paused.
  for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) source->Pause();
}

void MissionManager::UnPauseGame() {
  StaticMethods::ResumeGame();
  for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) source->UnPause();
}

void MissionManager::DestroyEnemyAndAllyJets() {
  for (const char* side : {Tags::Ally, Tags::Enemy}) {
    // The jets are switched off and not destroyed, so references to them stay usable.
    for (const Ref<SceneObject>& unit : FindAllWithTag(side)) unit->SetActive(false);
  }
}

// Loads the hangar scene whose index Temp gives, so this leaves the mission and does not start it
// over.
void MissionManager::ReloadCurrentScene() { SceneManager::Load(Temp::GetHangarSceneIndex()); }

}  // namespace zelmar
