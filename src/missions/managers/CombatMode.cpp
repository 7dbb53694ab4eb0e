/*
 * Runs what combat missions have in common: opening sounds, stored settings, jet and missiles, the
 * briefing, the pause screen and the ways out. `OnCreate` makes this object the scene's manager
 * and schedules the sounds, and `OnStart` then restores the player's choices. From there `OnFrame`
 * keeps writing the missile counts back to the stocks that `updateMissiles` read them from. The
 * briefing and the time easing run as routines of this component, so stopping its routines ends
 * them together.
 */
#include "missions/managers/CombatMode.h"

#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/calls/StaticMethods.h"
#include "framework/legacy/SceneManage.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Enums.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SceneLoader.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/TimeEasing.h"
#include "progress/audio/SoundManager.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/settings/SettingMarks.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/config/DB_Firebase.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

// Game seconds from the start of the scene.
constexpr float kOpeningLineDelay = 1;
constexpr float kMusicDelay = 5.5f;
// One second after the music, which itself starts 4.5 seconds after the opening line.
constexpr float kChatterDelay = 6.5f;

// Places in the sound manager's lists.
constexpr int kOpeningLine = 0;
// A place in `dialoguesSfx`, like the opening line's, whereas the medal's is in
// `buttonAndAlertsSfx`.
constexpr int kChatter = 4;
constexpr int kMedalSound = 3;

// At this scale one game second lasts about 3.3 real seconds.
constexpr float kBriefingTimeScale = 0.3f;

}  // namespace

void CombatMode::Describe(TypeInfo<CombatMode>& type) {
  type.Base<Game>()
      .Field("missionManager", &CombatMode::missionManager)
      .Field("fighterSwitcher", &CombatMode::fighterSwitcher)
      .Field("fighterCenterControlSystem", &CombatMode::fighterCenterControlSystem)
      .Field("hardwareInputSystem", &CombatMode::hardwareInputSystem)
      .Field("FMS", &CombatMode::FMS)
      .Field("SRM_DATA", &CombatMode::SRM_DATA)
      .Field("LRM_DATA", &CombatMode::LRM_DATA)
      .Field("radioTransmissionRadioSource", &CombatMode::radioTransmissionRadioSource)
      .Field("gameplayAudioSource", &CombatMode::gameplayAudioSource)
      .Field("MissionStartPnl", &CombatMode::MissionStartPnl)
      .Field("pausePanel", &CombatMode::pausePanel)
      .Field("missionCompletePanel", &CombatMode::missionCompletePanel)
      .Field("rateUs", &CombatMode::rateUs)
      .Field("selectedControls", &CombatMode::selectedControls)
      .Field("JoyStick", &CombatMode::JoyStick)
      .Field("JoyStick_selected", &CombatMode::JoyStick_selected)
      .Field("TouchPad", &CombatMode::TouchPad)
      .Field("TouchPad_selected", &CombatMode::TouchPad_selected)
      .Field("Gyro", &CombatMode::Gyro)
      .Field("Gyro_selected", &CombatMode::Gyro_selected)
      .Field("_vibrationOn", &CombatMode::_vibrationOn)
      .Field("_cameraShake", &CombatMode::_cameraShake)
      .Field("isCompleted", &CombatMode::isCompleted)
      .Field("missionCompleteReward", &CombatMode::missionCompleteReward)
      .Field("previousXpSlider", &CombatMode::previousXpSlider)
      .Field("newXpSlider", &CombatMode::newXpSlider)
      .Field("RankImages", &CombatMode::RankImages)
      .Field("NextRankImages", &CombatMode::NextRankImages)
      .Field("RankMainImages", &CombatMode::RankMainImages)
      .Field("currentRank", &CombatMode::currentRank)
      .Field("nextRank", &CombatMode::nextRank)
      .Operation("onClickNext", &CombatMode::onClickNext)
      .Operation("onClickedRestartBtn", &CombatMode::onClickedRestartBtn)
      .Operation("onClickedHomeBtn", &CombatMode::onClickedHomeBtn)
      .Operation("OnClickRateUs", &CombatMode::OnClickRateUs)
      .Operation("LerpTime", &CombatMode::LerpTime)
      .Operation("StopRadioTransmission", &CombatMode::StopRadioTransmission)
      .Operation("panelOpeningSfx", &CombatMode::panelOpeningSfx)
      .Operation("medalSfx", &CombatMode::medalSfx);
}

void CombatMode::OnCreate() {
  ManagerInstance = this;
  SceneManage::MarkGamePlayed();
  // `PrepareToLeave` pauses the listener, so a new mission has to lift that or it would start
  // silent.
  AudioListener::SetPaused(false);
  // The scheduled sound methods use the manager without testing it, so they are scheduled only if
  // there is one.
  if (SoundManager::instance) PlayOpeningSounds();
}

void CombatMode::OnStart() {
  // Asked for now so that an ad may be ready by the first pause.
  SO_Ads::Instance()->Interstitial->TryToLoadAd();
  // Going through `ControlsSelection` also shows the right controls and calibrates the gyro if
  // that was the stored scheme. With nothing stored, the touchpad is used.
  ControlsSelection(
      Prefs::Store().GetInt(PrefKeys::SelectedControls, static_cast<int>(Enums::Controls::Touchpad)));
  RestoreMark(*_vibrationOn, PrefKeys::Vibration);
  RestoreMark(*_cameraShake, PrefKeys::CameraShake);
}

// Stored all the time, so that no way of leaving a mission gives fired missiles back.
void CombatMode::OnFrame() {
  if (!FMS->IsEnabled()) return;
  const auto store = [this](EnmAmmoTypes family, Missiles_Data& stock, int count) {
    // An infinite family's count says nothing about the stock, so the stock is left alone.
    if (FMS->IsInfinite(family)) return;
    // The count replaces the stock instead of being subtracted from it, so storing 9 on many
    // frames in a row still leaves 9.
    stock.leftMissiles = count;
    stock.saveMissileValue();
  };
  store(EnmAmmoTypes::BasicMissile, *SRM_DATA[SRM], FMS->m_GeneraMissileCurrentNum);
  store(EnmAmmoTypes::MultiMissile, *LRM_DATA[LRM], FMS->m_SpecialMissileCurrentNum);
}

// Setting up

void CombatMode::TurnOnFighterJet() {
  using enum FighterSwitcher::FighterType;
  static constexpr JetChoice kHangarJets[] = {
      {Mirage2000, 1500}, {F5, 1500},  {F4, 2000},    {F16, 3000}, {J20, 2500},
      {Rafale, 3000},     {F18, 4000}, {Mig29, 3000}, {F22, 6000}, {F35, 7000},
  };
  // The qualified name picks the base's overload, which takes the table of jets; the configured
  // extra attack distance goes along with it.
  Game::TurnOnFighterJet(kHangarJets, *fighterSwitcher, *FMS, AddedAttackDistance());
}

float CombatMode::AddedAttackDistance() const {
  return DB_Firebase::Instance()->Data.IncreasePlayerAttackDistanceBy;
}

// `SRM` and `LRM` pick the same stocks here as in `OnFrame`. After either changes, the numbers
// must be filled again before the next store, or one missile's count would land in another's
// stock.
void CombatMode::updateMissiles() {
  SelectMissiles(*FMS);
  FMS->generalMissileNum = SRM_DATA[SRM]->getMissileValue();
  FMS->specialMissileNum = LRM_DATA[LRM]->getMissileValue();
}

void CombatMode::ApplyToNewestFighter(AIFighterSpawner& spawner, const FighterValues& values) {
  // Both systems must be there, or the fighter keeps all its values; it is never changed by
  // halves.
  if (!spawner.aIFighterLifeSystem || !spawner.aIFighterFlightSystem) return;
  AIFighterLifeSystem& life = *spawner.aIFighterLifeSystem;
  life.collideLossPercent = values.collideLossPercent;
  life.lifeMax = values.life;
  spawner.aIFighterFlightSystem->flightCruisingSpeed = static_cast<float>(values.cruisingSpeed);
  spawner.aIFighterFlightSystem->flightMaxSpeed = static_cast<float>(values.maxSpeed);
  // Has to follow the new `lifeMax`, or life would be refilled to the former maximum.
  life.ResetLifeToMax();
}

// The briefing

Routine CombatMode::ShowMissionStartPanel(float delaySeconds, float soundDelaySeconds) {
  // With a delay of 2 and a sound delay of 0.5, the panel shows at 2 seconds, the sound plays at
  // 2.5 and time begins to slow at 3. A delay of zero or less shows the panel without waiting.
  if (delaySeconds > 0) co_await Seconds(delaySeconds);
  MissionStartPnl->SetActive(true);
  co_await Seconds(soundDelaySeconds);
  if (SoundManager::instance) gameplayAudioSource->PlayOneShot(SoundManager::instance->panelOpeningSfx);
  co_await Seconds(0.5f);
  co_await LerpTimeSlow(kBriefingTimeScale, 1);
}

void CombatMode::skipMissionStartPanel() {
  MissionStartPnl->SetActive(false);
  // Ends a briefing that is still waiting or slowing time, which would otherwise work against the
  // return to full speed. It must come before the new easing is started, or that would be stopped
  // too.
  StopAllRoutines();
  StartRoutine(LerpTimeSlow(1, 0.2f));
  StaticMethods::ResumeGame();
  KillAllTweens();
}

void CombatMode::LerpTime(float lerpTimeTo, float timeToTake) {
  // Returns at once while the dip goes on as a routine, so skipping the briefing also cuts it
  // short.
  StartRoutine(DipTime(lerpTimeTo, timeToTake));
}

// The pause screen

void CombatMode::PauseGame() {
  PlayButtonSound();
  fighterCenterControlSystem->SetSensitivity();
  pausePanel->SetActive(true);
  MissionManager::PauseGame();
  // Offered last, when the panel is already up and the game paused.
  OfferPauseAd();
}

void CombatMode::OfferPauseAd() { SO_Ads::Instance()->Interstitial->TryToShowAd(); }

void CombatMode::ResumeGame() {
  MissionManager::UnPauseGame();
  PlayButtonSound();
  // Gets an ad ready for the next pause.
  SO_Ads::Instance()->Interstitial->TryToLoadAd();
}

void CombatMode::ChangeSensitivity() { fighterCenterControlSystem->ChangeSensitivity(); }

void CombatMode::InvertControls() { fighterCenterControlSystem->InvertControls(); }

void CombatMode::ControlsSelection(int controlId) {
  // A scheme that is turned down changes nothing: no calibration, and the marks and controls stay
  // as they were.
  if (!StoreControlScheme(controlId)) return;
  if (controlId == static_cast<int>(Enums::Controls::Gyro)) hardwareInputSystem->Calibrate();
  selectedControls = controlId;
  // Run twice with the same id, first for the marks and then for the controls themselves, so that
  // the two agree.
  ShowControlScheme(controlId, *JoyStick_selected, *TouchPad_selected, *Gyro_selected);
  ShowControlScheme(controlId, *JoyStick, *TouchPad, *Gyro);
}

void CombatMode::ToggleVibrationOnOff() {
  // The mark and its preference are flipped first, so the sound manager is told after the change
  // and not before it.
  FlipMark(*_vibrationOn, PrefKeys::Vibration);
  if (SoundManager::instance) SoundManager::instance->RestoreVibrationSettings();
}

void CombatMode::ToggleCameraShake() {
  FlipMark(*_cameraShake, PrefKeys::CameraShake);
  if (SoundManager::instance) SoundManager::instance->RestoreCamerShakeSettings();
}

// Leaving

void CombatMode::PrepareToLeave() {
  // Undoes a pause or slowed time before the scene changes.
  StaticMethods::ResumeGame();
  PlayButtonSound();
  // Comes after the button's sound has been started, and lasts until the next mission's
  // `OnCreate`.
  AudioListener::SetPaused(true);
}

void CombatMode::ReloadScene() { SceneLoader::Instance->RestartScene(kLoadMission); }

void CombatMode::onClickedHomeBtn() {
  PrepareToLeave();
  SceneLoader::Instance->LoadScene(Temp::GetHangarSceneIndex(), kLoadHangar);
}

// Sounds

void CombatMode::PlayOpeningSounds() {
  // Silences the music already playing until `playBgMusic` replaces it. The delays set the order
  // of the three calls below, not their lines: opening line at 1, music at 5.5, chatter at 6.5.
  SoundManager::instance->bgMusicAudioSource->Pause();
  CallLater(kMusicDelay, {this, &CombatMode::playBgMusic});
  CallLater(kChatterDelay, {this, &CombatMode::playRadioTransmission});
  CallLater(kOpeningLineDelay, {this, &CombatMode::playDialogueSfx});
}

void CombatMode::playBgMusic() {
  SoundManager::instance->PlayMusic(SoundManager::instance->gameplayBgMusicSfx);
}

void CombatMode::playDialogueSfx() {
  SoundManager::instance->Play(SoundManager::instance->dialoguesSfx[kOpeningLine]);
}

void CombatMode::playRadioTransmission() {
  // Played on a source of its own, so `StopRadioTransmission` can cut the chatter without touching
  // the music.
  radioTransmissionRadioSource->clip = SoundManager::instance->dialoguesSfx[kChatter];
  radioTransmissionRadioSource->Play();
}

void CombatMode::StopRadioTransmission() { radioTransmissionRadioSource->Stop(); }

void CombatMode::panelOpeningSfx() {
  // Can be called at any time, so unlike the scheduled sounds it tests for the manager itself and
  // stays silent without one.
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->panelOpeningSfx);
}

void CombatMode::medalSfx() {
  if (const Ref<SoundManager> sounds = SoundManager::instance)
    sounds->Play(sounds->buttonAndAlertsSfx[kMedalSound]);
}

}  // namespace zelmar
