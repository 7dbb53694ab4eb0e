/*
 * Brings the hangar to life and keeps it running. OnCreate publishes what other code reaches
 * without a reference, the instance and the catalogue, and listens for a cloud restore; OnStart
 * then sets the game up and draws the stored jet and progress. Each frame handles the exit key and
 * the guiding hand, and quitting adds to the total play time.
 */
#include "progress/hangar/MenuManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SceneLoader.h"
#include "progress/audio/SoundManager.h"
#include "services/ads/SO_Ads.h"
#include "services/analytics/Analytics.h"
#include "services/games/CloudPayload.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {
constexpr const char* kPlayTimeKey = "PlayTime";
}

void MenuManager::OnCreate() {
  AudioListener::SetPaused(false);
  // The first manager keeps the place; a later one leaves it alone while it is set.
  if (!instance) instance = this;

  // The static progress counters have no lists of their own, so the names and counts are copied
  // here and replaced on each entry.
  HangarCatalogue catalogue{{}, LevelData.Count(), SeaLevelData.Count(), SRmissiles_Datas, LRmissiles_Datas};
  for (const JetCatalogueEntry& jet : Fighter_Jets) catalogue.jetNames.push_back(jet.jetName);
  HangarCatalogue::Current = std::move(catalogue);
  *CloudSave::onRestored += {this, &MenuManager::OnCloudRestored};

  SoundManager::instance->PlayMusic(SoundManager::instance->bgMusicSfx);
}

void MenuManager::OnStart() {
  _sceneLoader = SceneLoader::Instance;
  // The games service may be absent; the gamertag and achievements are then skipped and the hangar
  // still starts.
  if (const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance()) {
    gamertag->SetText(games->gamertag);
    games->JetEntusiastAchievement(Prefs::Store().GetFloat(kPlayTimeKey));
    OnAllWeaponsUpgraded();
  }
  GameInit();
  Time::SetScale(1);
  ShowStoredJet();
  SoundManager::instance->UserSettings();
  ShowStoredProgress(true);
  ToggleJetSelectionCam(false);

  // Loaded ahead for OnClickBattle, which shows it under the same tutorial condition.
  if (!Is::TutorialNotPlayedAndSelectJetForTutorial())
    SO_Ads::Instance()->Interstitial_BtnBattleClick->TryToLoadAd();
  Temp::SelectedPurchaseItemType = Enums::PurchaseItemTypes::Jet;
  SO_Ads::Instance()->Rewarded->TryToLoadAd();
}

void MenuManager::OnFrame() {
  if (main_Panel->IsActiveInHierarchy() && Input::Get().WentDown(Key::Escape)) {
    playBtnSoundVariant3();
    Analytics::LogEvent("Btn_Exit_Pressed");
    quit_dialog->SetActive(true);
  }
  UpdateJetHandPosition();
}

void MenuManager::UpdateJetHandPosition() {
  if (!_imgTutorialJetSelectHand || !_jetSelectHandTarget) return;
  _imgTutorialJetSelectHand->SetPosition(_jetSelectHandTarget->Position() + _jetSelectHandTargetOffset);
}

// Adds this run to the stored total: 3600 with a clock at 600 becomes 4200.
void MenuManager::OnQuit() {
  Prefs::SetFloat(kPlayTimeKey, Prefs::Store().GetFloat(kPlayTimeKey) + Time::RealNow());
}

void MenuManager::ShowStoredJet() {
  LR_missileSelectedinPanel = Prefs::Store().GetInt(PrefKeys::LRmissileSelected);
  SR_missileSelectedinPanel = Prefs::Store().GetInt(PrefKeys::SRmissileSelected);
  JetHandlers(ActiveJet());
}

void MenuManager::ShowStoredProgress(bool refreshesCards) {
  if (refreshesCards) {
    LRMissilePanelUpdate();
    SRMissilePanelUpdate();
  }
  // The level panels also store level 1 of their mode as unlocked, so this writes as well as
  // reads.
  Update_Cash();
  updateModePanel();
  UpdateLevelPanel();
  UpdateSeaOffensiveLevelPanel();
  MissileData();
}

}  // namespace zelmar
