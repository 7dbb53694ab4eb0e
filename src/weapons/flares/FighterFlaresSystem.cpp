/*
 * Spends flares from a stored stock, launches decoys and swaps tags between decoy and jet.
 * LaunchFlares takes a flare from the stock and starts Deploy, which waits, creates the decoy and
 * leaves its end to BurnOut. Several decoys can burn at once, but `flare` is only the latest, and
 * that one alone follows the launch point and gives the jet its tag back. An empty stock leads to
 * the ad offer instead, and RefillAmmo adds the reward. Separately, OnFrame keeps the button and
 * the alert music in step with their flags.
 */
#include "weapons/flares/FighterFlaresSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "missions/controls/ControlsHandler.h"
#include "platform/Log.h"
#include "progress/audio/SoundManager.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

constexpr int kFirstStock = 300;
// Counted from the launch, the decoy appears at 0.5 seconds, the button returns at 2.5 and the
// decoy dies at 3.5. A second launch at 2.5 brings its decoy at 3, so two burn together for half a
// second.
constexpr float kEjectSeconds = 0.5f;
constexpr float kRearmSeconds = 2;
constexpr float kBurnSeconds = 3;
constexpr int kMissileWarningLine = 1;

}  // namespace

void FighterFlaresSystem::Describe(TypeInfo<FighterFlaresSystem>& type) {
  type.Field("flares", &FighterFlaresSystem::flares)
      .Field("PlayerJet", &FighterFlaresSystem::PlayerJet)
      .Field("launchPosition", &FighterFlaresSystem::launchPosition)
      .Field("flightSystem", &FighterFlaresSystem::flightSystem)
      .Field("launchFlaresBtn", &FighterFlaresSystem::launchFlaresBtn)
      .Field("missileAlert", &FighterFlaresSystem::missileAlert)
      .Field("suspenseAudioSource", &FighterFlaresSystem::suspenseAudioSource)
      .Field("_controlsHandler", &FighterFlaresSystem::_controlsHandler)
      .Field("_isFlaresInfinite", &FighterFlaresSystem::_isFlaresInfinite)
      .Field("_testFlares", &FighterFlaresSystem::_testFlares)
      .Field("initialFlares", &FighterFlaresSystem::initialFlares)
      .Field("flaresLeftNum", &FighterFlaresSystem::flaresLeftNum)
      .Field("_flaresUI", &FighterFlaresSystem::_flaresUI)
      .Field("flaresLeft", &FighterFlaresSystem::flaresLeft)
      .Field("AiFighters", &FighterFlaresSystem::AiFighters)
      .Field("speedOfFlares", &FighterFlaresSystem::speedOfFlares)
      .Field("flareButton", &FighterFlaresSystem::flareButton)
      .Field("flaresLaunched", &FighterFlaresSystem::flaresLaunched)
      .Field("flare", &FighterFlaresSystem::flare)
      .Field("looping", &FighterFlaresSystem::looping)
      .Field("buttonEnabled", &FighterFlaresSystem::buttonEnabled)
      .Operation("LaunchFlares", &FighterFlaresSystem::LaunchFlares)
      .Operation("SetupFlares", &FighterFlaresSystem::SetupFlares)
      .Operation("AddFlaresAmmo", &FighterFlaresSystem::AddFlaresAmmo)
      .Operation("RefillAmmo", &FighterFlaresSystem::RefillAmmo)
      .Operation("FlareUsed", &FighterFlaresSystem::FlareUsed)
      .Operation("ShowWatchAdPnl", &FighterFlaresSystem::ShowWatchAdPnl)
      .Operation("UpdateFlaresUiText", &FighterFlaresSystem::UpdateFlaresUiText)
      .Operation("UpdateFlaresBGColor", &FighterFlaresSystem::UpdateFlaresBGColor);
}

void FighterFlaresSystem::OnCreate() {
  // The first instance stays; a later one takes its whole object with it.
  if (Instance) return Destroy(Owner());
  Instance = this;
}

void FighterFlaresSystem::OnStart() {
  if (!PlayerJet) PlayerJet = FindObject("Fighter");
  if (!_controlsHandler) _controlsHandler = ControlsHandler::Instance;
  // Comes after the lookup above, since the count is shown through the controls.
  SetupFlares();
}

void FighterFlaresSystem::SetupFlares() {
  const int stored = Prefs::GetInt(PrefKeys::FlaresLeft, kFirstStock);
  // The test stock needs both the flag and a debug build. A negative number from either source
  // becomes 0.
  flaresLeftNum = std::max(_testFlares && Is::DebugBuild() ? initialFlares : stored, 0);
  if (_controlsHandler) _flaresUI = _controlsHandler->_flaresUI;
  ShowCount(std::to_string(flaresLeftNum));
}

void FighterFlaresSystem::ShowCount(std::string text) {
  if (_controlsHandler) _controlsHandler->_flaresUI.ShowCount(std::move(text));
}

void FighterFlaresSystem::LaunchFlares() {
  // Nothing is spent or started on this path.
  if (flaresLeftNum <= 0) return ShowWatchAdPnl(EnmAmmoTypes::Flares);
  if (flightSystem) flightSystem->FlareAction();
  FlareUsed();
  StartRoutine(Deploy());
  if (SoundManager::instance) SoundManager::instance->Play(SoundManager::instance->flares);
}

// The last flare leaves the count at "0", not at "AD".
void FighterFlaresSystem::FlareUsed() {
  // Has no lower limit of its own: LaunchFlares turns an empty stock away before it calls this.
  // The new count is stored at once, before the decoy appears.
  Prefs::SetInt(PrefKeys::FlaresLeft, --flaresLeftNum);
  ShowCount(std::to_string(flaresLeftNum));
}

Routine FighterFlaresSystem::Deploy() {
  buttonEnabled = false;
  co_await Seconds(kEjectSeconds);

  // Read after the wait, so the decoy starts where the jet is now, not where it was at the launch.
  const Vec3 position = launchPosition->Position();
  LogInfo("Flare at ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
  flaresLaunched = true;
  flare = Instantiate(flares, position, Quat());
  // The jet gives up the player's tag as the decoy takes it. With a second decoy the jet is
  // already tagged as a flare, and this changes nothing.
  PlayerJet->SetTag(Tags::Flare);
  flare->SetTag(Tags::Player);
  // Runs on its own because the decoy burns longer than the button stays locked; waiting for it
  // here would hold the button back.
  StartRoutine(BurnOut(flare));

  co_await Seconds(kRearmSeconds);
  buttonEnabled = true;
}

Routine FighterFlaresSystem::BurnOut(Ref<SceneObject> decoy) {
  // Listed so that OnDisable can still put the decoy out after it has stopped this routine.
  m_Burning.push_back(decoy);
  co_await Seconds(kBurnSeconds);
  m_Burning.Remove(decoy);
  PutOut(decoy);
}

void FighterFlaresSystem::PutOut(Ref<SceneObject> decoy) {
  // Takes the player's tag off before the jet gets it back below.
  if (decoy) decoy->SetTag(Tags::Flare);
  Destroy(decoy);
  // A later flare may have taken over.
  if (decoy != flare) return;
  flaresLaunched = false;
  if (PlayerJet) PlayerJet->SetTag(Tags::Player);
}

void FighterFlaresSystem::OnDisable() {
  // Stopped routines don't get to their last steps, so the rest of this method does them: it puts
  // out each burning decoy and unlocks the button. Otherwise the jet could keep the flare tag and
  // the button stay locked.
  StopAllRoutines();
  // The list is emptied before the loop, so no decoy stays listed for a later call.
  for (const Ref<SceneObject>& decoy : std::exchange(m_Burning, {})) PutOut(decoy);
  buttonEnabled = true;
}

void FighterFlaresSystem::OnPhysicsStep() {
  // The flag guards the access: it is set just before the decoy is created and cleared when the
  // latest one is put out.
  if (flaresLaunched) flare->SetPosition(launchPosition->Position());
}

void FighterFlaresSystem::OnFrame() {
  if (launchFlaresBtn) launchFlaresBtn->interactable = buttonEnabled;
  // Stores the new state and keeps the old one, so the music starts once, on the frame in which
  // the alert appears, and not again on each frame that it stays.
  const bool wasAlerted = std::exchange(looping, missileAlert->IsActiveInHierarchy());
  if (!looping) {
    suspenseAudioSource->Pause();
  } else if (!wasAlerted) {
    PlaySuspense();
  }
}

void FighterFlaresSystem::PlaySuspense() {
  const Ref<SoundManager> sounds = SoundManager::instance;
  // `looping` is already set by now, so without a sound manager this alert stays silent to its
  // end.
  if (!sounds) return;
  sounds->Play(sounds->dialoguesSfx[kMissileWarningLine]);
  suspenseAudioSource->clip = sounds->suspense;
  suspenseAudioSource->Play();
}

void FighterFlaresSystem::ShowWatchAdPnl(EnmAmmoTypes kind) {
  // Noted even without controls, because RefillAmmo later reads it to learn which ammunition the
  // reward is for.
  Temp::AmmoType = kind;
  if (!_controlsHandler) return;
  _controlsHandler->_adsUI.Txt_WatchAd->SetText("Watch Ad for more flares");
  _controlsHandler->ShowWatchAdPnl();
}

void FighterFlaresSystem::RefillAmmo() {
  // A reward for another kind of ammunition is ignored here. The value must have been set before,
  // as ShowWatchAdPnl does.
  if (*Temp::AmmoType != EnmAmmoTypes::Flares) return;
  const int count = DB_Firebase::Instance()->Data.FlaresCount;
  // Adds and stores the reward first, so it counts even when there are no controls to show it.
  AddFlaresAmmo(count);
  if (!_controlsHandler) return;
  if (const Ref<SceneObject> sparkle = _controlsHandler->_flaresUI.GoAmmoRefilledVfx)
    sparkle->SetActive(true);
  _controlsHandler->_adsUI.Txt_RewardReceived->SetText(fmt::format("Congrats! {} Flares Added", count));
  UpdateFlaresBGColor();
}

void FighterFlaresSystem::AddFlaresAmmo(int count) {
  // A negative count can't push the stock below zero: 5 and -8 give 0.
  flaresLeftNum = std::max(flaresLeftNum + count, 0);
  Prefs::SetInt(PrefKeys::FlaresLeft, flaresLeftNum);
  UpdateFlaresBGColor();
  UpdateFlaresUiText();
}

void FighterFlaresSystem::UpdateFlaresUiText() {
  // The infinite sign wins over an empty stock, and "AD" stands for zero or less.
  ShowCount(_isFlaresInfinite ? "∞" : flaresLeftNum <= 0 ? "AD" : std::to_string(flaresLeftNum));
}

void FighterFlaresSystem::UpdateFlaresBGColor() {
  if (_controlsHandler) _controlsHandler->_flaresUI.ChangeAmmoUiColor(flaresLeftNum <= 0);
}

}  // namespace zelmar
