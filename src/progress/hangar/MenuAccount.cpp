/*
 * Takes the hangar menu through login and sets up the stored progress that goes with it. A Google
 * Play or guest login wipes Prefs except the control scheme, then GameInit asks for the cloud's
 * copy and fills in starting values, and the menu is redrawn from what is stored. A refused
 * sign-in leaves Prefs alone and brings the buttons back. The getters read Prefs or the hangar
 * catalogue, so their answers change with a login or a restore.
 */
#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Enums.h"
#include "missions/levels/LevelKeys.h"
#include "platform/Log.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/hangar/jets/SkinsHandler.h"
#include "progress/ranks/XpSystem.h"
#include "services/analytics/Analytics.h"
#include "services/games/CloudPayload.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

constexpr int kTestingXp = 12000;
constexpr int kTestingCash = 5000000;

/// The login panel's first children are its face; the rest show a sign-in under way.
constexpr int kLoginFaceChildren = 4;
// The login panel must have at least this many: on a reset, children 0 to 3 are shown and 4 to 6
// hidden.
constexpr int kLoginChildren = 7;
void WipeAllButTheControlScheme() {
  // Read before the wipe, or it would be gone; with none stored, Touchpad is written back.
  const int scheme =
      Prefs::Store().GetInt(PrefKeys::SelectedControls, static_cast<int>(Enums::Controls::Touchpad));
  Prefs::Store().DeleteAll();
  Prefs::SetInt(PrefKeys::SelectedControls, scheme);
  // A scheme outside the enum is still kept, but has no name to log.
  if (scheme >= 0 && scheme <= static_cast<int>(Enums::Controls::Gyro)) {
    Analytics::LogEvent("SelectedControls_" + EnumName(static_cast<Enums::Controls>(scheme)));
  }
}

// Levels count from 1, and higher ones keep their state: a count of 3 sets 1, 2 and 3 and does not
// lock 4.
void UnlockLevels(int mode, int count) {
  for (int level = 1; level <= count; ++level) Prefs::SetInt(LevelKeys::Unlocked(mode, level), 1);
}

void OpenLevels(int mode, int count) {
  UnlockLevels(mode, count);
  for (int level = 1; level <= count; ++level) Prefs::SetInt(LevelKeys::Played(mode, level), 1);
}

}  // namespace

void MenuManager::GooglePlayLoginBtn() {
  googlePlayLoginLoading->SetActive(true);
  googlePlayLoginLoadingText->SetActive(true);
  loginCredentialButtons->SetActive(false);
  SignIntoGPGS();
}

// However long the player takes over the service's prompt, the answer is waited for.
void MenuManager::SignIntoGPGS() {
  try {
    SO_GPGSManager::Instance()->SignIn({this, &MenuManager::OnSignInAnswered});
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
}

void MenuManager::OnSignInAnswered(bool signedIn) {
  googlePlayLoginLoading->SetActive(false);
  googlePlayLoginLoadingText->SetActive(false);
  if (!signedIn) {
    PlaySound(SoundManager::instance->errorSfx);
    loginCredentialButtons->SetActive(true);
    return;
  }
  loginFlashMessage->SetActive(true);
  // Reached only on success, since it wipes Prefs; a refusal has already returned above.
  InitGameForNewUser();
  SoundManager::instance->SetNameAndImage();
  OnClickedLoginEnter();
  PlaySound(SoundManager::instance->LoginSfx);
  TurnOffAllWorldCanvas();
}

void MenuManager::GuestLoginBtn() {
  OnClickedLoginEnter();
  // Comes before InitGameForNewUser, which reads the gamertag from the same manager.
  SO_GPGSManager::Instance()->PlayAsGuest();
  WipeAllButTheControlScheme();
  InitGameForNewUser();
}

void MenuManager::OnClickedLoginEnter() {
  login_panel->SetActive(false);
  ResetLoginPanel();
  main_Panel->SetActive(true);
}

void MenuManager::ResetLoginPanel() {
  for (int i = 0; i < kLoginChildren; ++i) login_panel->Child(i)->SetActive(i < kLoginFaceChildren);
}

void MenuManager::SignOut() {
  SO_GPGSManager::Instance()->SignOut();
  TurnOffAllWorldCanvas();
  main_Panel->SetActive(false);
  login_panel->SetActive(true);
}

int MenuManager::GetGameInitState() { return Prefs::Store().GetInt(PrefKeys::GameInit); }

std::string MenuManager::GetCash() { return std::to_string(Prefs::Store().GetInt(PrefKeys::cash)); }

std::string MenuManager::GetXp() { return std::to_string(Prefs::Store().GetInt(PrefKeys::XP)); }

// Gives 0 while there is no catalogue, so 0 does not prove that the player owns nothing.
int MenuManager::GetTotalOwnedJets() {
  return HangarCatalogue::Current->has_value() ? (*HangarCatalogue::Current)->GetTotalOwnedJets() : 0;
}

void MenuManager::SetTotalOwnedJet(int n) {
  if (HangarCatalogue::Current->has_value()) (*HangarCatalogue::Current)->SetTotalOwnedJet(n);
}

int MenuManager::GetLevelPlayed() {
  return HangarCatalogue::Current->has_value() ? (*HangarCatalogue::Current)->GetLevelPlayed() : 0;
}

int MenuManager::GetSeaLevelPlayed() {
  return HangarCatalogue::Current->has_value() ? (*HangarCatalogue::Current)->GetSeaLevelPlayed() : 0;
}

void MenuManager::SetLevelsUnlocked(int n) { UnlockLevels(zModes::Campaign, n); }

void MenuManager::SetSeaLevelsUnlocked(int n) { UnlockLevels(zModes::SeaOffensive, n); }

void MenuManager::UpdateXpSlider() { xpSystem->UpdateXpSystem(); }

void MenuManager::SaveToCloud() {
  if (const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance()) games->SaveToCloud();
}

void MenuManager::GameInit() {
  // Taken before the load, so the testing values are written even if the load fills Prefs in at
  // once.
  const bool nothingRestored = Prefs::Store().GetInt(PrefKeys::GameInit) == 0;
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  if (nothingRestored && games) games->LoadFromCloud();
  if (nothingRestored && testing) {
    Prefs::SetInt(PrefKeys::XP, kTestingXp);
    Prefs::SetInt(PrefKeys::cash, kTestingCash);
    OpenLevels(zModes::Campaign, Level_btns.Count());
    OpenLevels(zModes::SeaOffensive, SeaLevel_btns.Count());
  }
  // Skin 0 of each jet is marked owned on every call, whether or not the jet itself is owned.
  for (const JetCatalogueEntry& jet : Fighter_Jets) Prefs::SetInt(SkinsHandler::OwnedKey(jet.jetName, 0), 1);
}

void MenuManager::InitGameForNewUser() {
  // The wipe clears the GameInit key too, so the GameInit call below finds 0 and asks for the
  // cloud's copy. Whatever shows stored values must come after both.
  WipeAllButTheControlScheme();
  xpSystem->ResetRewards();
  GameInit();
  gamertag->SetText(SO_GPGSManager::Instance()->gamertag);
  ResetMissileData();
  Time::SetScale(1);
  ShowStoredJet();
  SoundManager::instance->UserSettings();
  ShowStoredProgress(false);
  xpSystem->UpdateXpSystem();
}

// The restore's own order; the sound settings follow from the cloud save, hangar or not.
void MenuManager::OnCloudRestored() {
  // Nothing is wiped here, unlike for a new user, as that would throw away what was just restored.
  ShowStoredJet();
  ShowStoredProgress(true);
  xpSystem->UpdateXpSystem();
}

}  // namespace zelmar
