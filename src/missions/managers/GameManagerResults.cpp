
/*
 * Handles the end of a mission: a pass stores progress and pays out, a failure shows the rank held
 * so far, and around these come the doubled cash, the loot chest and the ad between levels. Both
 * pass handlers work out the experience bar first and then go through StorePass, which sets
 * isCompleted, so that a second pass or a late crash is ignored. Update_Cash stores the extra cash
 * at once and starts a timer, after which the physics steps only count up the text.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/chest/CardRevealSystem.h"
#include "missions/levels/LevelKeys.h"
#include "missions/levels/Levels.h"
#include "missions/managers/GameManager.h"
#include "missions/managers/RankDisplay.h"
#include "missions/panels/CheckRewarded.h"
#include "progress/audio/SoundManager.h"
#include "progress/ranks/RankBands.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/ads/placements/SO_RewardedAd.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

constexpr float kSuccessSoundDelay = 0.5f;
constexpr float kRewardCountSeconds = 3;

// The levels that achievements ask for.
constexpr int kLastCampaignLevel = 30;
constexpr int kLastSeaLevel = 14;
constexpr int kPerfectScoreLevel = 10;

bool HasPlayed(int mode, int level) { return Prefs::Store().GetInt(LevelKeys::Played(mode, level)) == 1; }

}  // namespace

// The pass is stored before the achievements are looked at, because HasPlayed reads the flag that
// StorePass writes. Passing level 30 therefore counts towards its own achievement in the same
// call. Without a games service the pass is still stored, and only the reports are left out.
void GameManager::OnMissionPassed() {
  if (isCompleted) return;
  // One beyond the last level, by which Next knows that the campaign is over.
  PassCampaignLevel(GetTotalLevels());

  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  if (!games) return;
  ReportCampaignAchievements();
  if (games->connectedToGooglePlay) games->ReportLeaderboards();
}

void GameManager::PassCampaignLevel(int furthestMission) {
  // Has to come before StorePass, since it takes the stored experience as the amount held before
  // this level is paid out.
  UpdateXpSlider();
  Analytics::LogEvent(fmt::format("Campaign_Lvl_Passed_{}", LevelNumber()));
  StorePass(zModes::Campaign, furthestMission);
  missionCompleteReward->SetText(fmt::format(" +{}", levelReward));
}

void GameManager::OnSeaOffensiveMissionPassed() {
  if (isCompleted) return;
  UpdateXpSlider();
  Analytics::LogEvent(fmt::format("SeaOffensive_Lvl_Passed_{}", LevelNumber()));
  // The last level leads back to itself here: with 14 levels the limit is 13, so a selected 13 is
  // clamped to 12 and becomes 13 again.
  StorePass(zModes::SeaOffensive, GetTotalLevels() - 1);
  missionCompleteReward->SetText(fmt::format("+{}", levelReward));

  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  if (!games) return;
  if (HasPlayed(zModes::SeaOffensive, kLastSeaLevel)) games->NavaCommanderAchievement();
  games->ReportLeaderboards();
}

void GameManager::StorePass(int mode, int furthestMission) {
  MaybeAskForRating();
  // This save is from before the pass; leaving the scene sends the one with it.
  SaveToCloud();
  // Set before the payout, so that neither pass handler can pay a second time for this level.
  isCompleted = true;
  CallLater(kSuccessSoundDelay, &playSuccessSfx);
  if (SoundManager::instance) SoundManager::instance->bgMusicAudioSource->Stop();

  Prefs::SetInt(LevelKeys::Played(mode, LevelNumber()), 1);
  PayOut(Level().levelXp, levelReward);
  // Clamping before adding one keeps a stored value that is out of range from leading outside 0 to
  // furthestMission. With a limit of 30, a selected 4 gives 5, a 29 or a 99 gives 30, and a -7
  // gives 0.
  const int next = Clamp(Prefs::Store().GetInt(PrefKeys::SelectedMission), -1, furthestMission - 1) + 1;
  Prefs::SetInt(PrefKeys::SelectedMission, next);
  Prefs::SetInt(PrefKeys::SelectedMode, Prefs::Store().GetInt(PrefKeys::SelectedMode));
  Prefs::SetInt(LevelKeys::Unlocked(mode, next + 1), 1);

  missionCompleteXp->SetText(fmt::format(" +{}", Level().levelXp));
  missionCompletePanel->SetActive(true);
}

void GameManager::ReportCampaignAchievements() const {
  SO_GPGSManager& games = *SO_GPGSManager::Instance();
  if (IsWaypointLevelRunning()) games.RookiePilotAchievement();
  if (HasPlayed(zModes::Campaign, kLastCampaignLevel)) games.AcePilotAchievement();
  if (perfectRound && LevelNumber() == kPerfectScoreLevel) games.PerfectScoreAchievement();
}

void GameManager::OnMissionFailed() {
  // Crashing in the seconds after the last kill takes nothing back.
  if (isCompleted) return;
  const int xp = Prefs::Store().GetInt(PrefKeys::XP);
  // Sets the range of the failure bar to the current rank, so it runs before the bar is filled.
  GetPlayerLevel(xp);
  FillToPreviousXp(*previousXpSlider_Failed, xp);
  missionFailedPanel->SetActive(true);
}

// Experience

void GameManager::UpdateXpSlider() {
  const int previousXp = Prefs::Store().GetInt(PrefKeys::XP);
  const int mostPromotions = previousXp == 0 ? 0 : 1;
  // Stops at the largest int instead of overflowing: with 2147483600 stored and 100 to gain, the
  // minimum is 2147483547 and the sum 2147483647.
  const int newXp = std::min(previousXp, std::numeric_limits<int>::max() - Level().levelXp) + Level().levelXp;
  AnimateXpGain(previousXp, newXp, mostPromotions, {_checkRewarded.Get(), &CheckRewarded::FncOnEnable});
}

void GameManager::GetPlayerLevel(int xp) {
  CombatMode::GetPlayerLevel(xp);
  ShowRankImages(xp, RankImages_Failed, NextRankImages_Failed, RankMainImages_Failed);
  SpanRank(*previousXpSlider_Failed, xp);
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  if (games && xp >= 0) games->ReportRank(RankOf(xp, kBadgeCount));
}

// The doubled reward

void GameManager::RewardedVideoAward() {
  // The amount is read again when the callback runs, whereas the text passed with the ad is fixed
  // now.
  const Callback<> award{this, [this] { Update_Cash(prizeMoney); }};
  SO_Ads::Instance()->Rewarded->TryToShowAd(fmt::format("Cash_{}", prizeMoney), award, {});
}

void GameManager::Update_Cash(int newReward) {
  startTimer = true;
  timer = 0;
  AddToStored(PrefKeys::cash, newReward);
  // Saved after the cash has been added, so that the save includes it.
  SaveToCloud();
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->twoX_sound);
}

void GameManager::OnPhysicsStep() {
  if (startTimer) CountReward();
}

void GameManager::CountReward() {
  StaticMethods::ResumeGame();
  // The cap makes the last ratio exactly 1 and lets the count end. With a levelReward of 500 the
  // text reads +750 after 1.5 seconds and +1000 at the end.
  timer = std::min(timer + Time::Delta(), kRewardCountSeconds);
  const int added = RoundToInt(static_cast<float>(levelReward) * (timer / kRewardCountSeconds));
  missionCompleteReward->SetText(fmt::format("+{}", levelReward + added));
  if (timer < kRewardCountSeconds) return;
  startTimer = false;
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->twoX_sound_2);
}

// The loot chest

void GameManager::ToggleCardRevealSystem(bool isOn) {
  if (!SO_Scenes::Instance()->GameplayCampaign->IsActive()) return;
  bool found = false;
  if (isOn && selectedMode == zModes::Campaign) {
    for (const ClsChestLevel& entry : _chestLevels) {
      if (entry.LevelId != LevelNumber()) continue;
      _selectedSoChest = entry.SoChest;
      found = true;
      break;
    }
  }
  // A level without an entry switches the system off even when isOn is set; the chest passed along
  // is then the one from the last match.
  _cardRevealSystem->Activate(_selectedSoChest, isOn && found);
}

// The ad between levels

void GameManager::ShowInterstitalAd() {
  if (IsInterstitialAdAllowed()) SO_Ads::Instance()->Interstitial->TryToShowAd();
}

bool GameManager::IsInterstitialAdAllowed() {
  if (Temp::SelectedModeIndex == zModes::Campaign && Temp::SelectedLevelIndex == 0)
    return DB_Firebase::Instance()->Data.ShowAdAfterLvl1IsON;
  // So a gap allows the levels below it, and not every so-manyth.
  return Temp::SelectedLevelIndex == LevelIndexAfterGap();
}

int GameManager::LevelIndexAfterGap() {
  const int gap = DB_Firebase::Instance()->Data.ShowAdAfterLvlGapOF;
  // With a gap of 3, index 2 equals its remainder and is allowed, while index 4 gives 1 and is
  // not. A gap of 0 returns the index itself, which allows each level that gets here and avoids
  // dividing by zero.
  return gap == 0 ? *Temp::SelectedLevelIndex : Temp::SelectedLevelIndex % gap;
}

}  // namespace zelmar
