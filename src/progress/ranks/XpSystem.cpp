/*
 * Turns the stored experience into a rank and shows it as a badge, a progress bar with its caption
 * and a row of reward entries, and grants the reward that a player claims. A refresh starts the
 * bar towards the experience, then works out the rank, then repaints the entries from the stored
 * claim flags and that rank. A click grants first, repaints next and fills the pop-up last.
 * Experience and claim flags live in the preferences, so code that changes them must run the
 * refresh again for the screen to follow.
 */
#include "progress/ranks/XpSystem.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "progress/hangar/MenuManager.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/ranks/RankBands.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

/// Numbered like the preview's pictures, its first children.
enum class Prize { Cash, MultiMissiles, SingleMissiles };

// The position in the list ties a reward to the rest: index i goes with claim flag i + 1 and rank
// i + 1. The captions are plain text, so a changed amount needs its caption and description
// changed too.
struct Reward {
  Prize prize;
  int amount;
  const char* amountCaption;
  const char* description;
};

const List<Reward> kRewards{
    {Prize::SingleMissiles, 50, "+50",
     "ACQUIRE A BATCH OF 50 SINGLE MISSILES, BOLSTERING YOUR FIREPOWER SIGNIFICANTLY."},
    {Prize::MultiMissiles, 50, "+50",
     "EQUIP YOUR ARSENAL WITH 50 MULTI MISSILES, READY TO STRIKE SWIFTLY AND DECISIVELY IN THE HEART OF THE "
     "BATTLEFIELD."},
    {Prize::SingleMissiles, 100, "+100",
     "OBTAIN 100 SINGLE MISSILES, ENHANCING YOUR TACTICAL CAPABILITIES AND ENSURING A DEVASTATING IMPACT ON "
     "YOUR ADVERSARIES."},
    {Prize::MultiMissiles, 100, "+100",
     "OBTAIN 100 MULTI MISSILES, ENHANCING YOUR TACTICAL CAPABILITIES AND ENSURING A DEVASTATING IMPACT ON "
     "YOUR ADVERSARIES."},
    {Prize::Cash, 25000, "+25,000",
     "SEIZE THE OPPORTUNITY TO AMASS A STAGGERING SUM OF 25,000 CASH, PROPELLING YOUR FINANCIAL STANDING TO "
     "NEW HEIGHTS IN THE GAME."},
    {Prize::Cash, 50000, "+50,000",
     "ACHIEVE FINANCIAL TRIUMPH IN YOUR GAME AS YOU AMASS AN IMPRESSIVE SUM OF 50,000 CASH, OPENING DOORS TO "
     "POWERFUL UPGRADES AND BOUNDLESS POSSIBILITIES."},
    {Prize::Cash, 75000, "+75,000",
     "OBTAIN A WHOPPING 75,000 CASH TO UNLEASH THE POWER OF MIGHTY JETS THROUGH YOUR UPGRADES."},
    {Prize::Cash, 100000, "+100,000",
     "GET 100,000 CASH TO UPGRADE TO POWERFUL JETS AND UNLEASH UNMATCHED AERIAL DOMINANCE."},
    {Prize::Cash, 200000, "+200,000",
     "GET 200,000 CASH TO UPGRADE TO POWERFUL JETS AND UNLEASH UNMATCHED AERIAL DOMINANCE."},
    {Prize::Cash, 500000, "+500,000",
     "GET 500,000 CASH TO UPGRADE TO POWERFUL JETS AND UNLEASH UNMATCHED AERIAL DOMINANCE."},
};

constexpr int kHighestRank = 20;
constexpr int kFirstRankWithoutSeparator = 19;
constexpr float kBarSeconds = 1;
/// Where each of the first ranks stands on the bar along the rewards.
const List<int> kBarStops{5000, 15734, 26400, 37136, 47987, 58600, 69416, 80100, 90846};

// The marks in an entry's first child.
enum MarkChild { kClaimable = 0, kClaimed = 2, kLockedCover = 5 };
/// The preview's child that holds the reward's kind and description.
constexpr int kPreviewTexts = 4;
/// In the pop-up's window the children before this always show; then comes one for each prize.
constexpr int kFirstPrizeChild = 2;

int StoredXp() { return Prefs::Store().GetInt(PrefKeys::XP); }

// An entry that is neither claimable nor claimed gets the locked cover. The button follows the
// claimable mark, so a claimed or locked entry can't be pressed.
void ShowRewardState(const SceneObject& entry, bool claimable, bool claimed) {
  const SceneObject& marks = *entry.Child(0);
  marks.Child(kClaimable)->SetActive(claimable);
  marks.Child(kClaimed)->SetActive(claimed);
  marks.Child(kLockedCover)->SetActive(!claimable && !claimed);
  entry.GetComponent<Button>()->interactable = claimable;
}

// Inactive texts are searched too, because the pop-up's caption is written before the pop-up is
// made active.
void Write(Ref<SceneObject> holder, std::string text) {
  holder->GetComponentInChildren<Text>(Inactive::Include)->SetText(std::move(text));
}

}  // namespace

void XpSystem::Describe(TypeInfo<XpSystem>& type) {
  type.Field("xp", &XpSystem::xp)
      .Field("xpSlider", &XpSystem::xpSlider)
      .Field("rewards", &XpSystem::rewards)
      .Field("playerLevel", &XpSystem::playerLevel)
      .Field("playerRewardLevel_Notifier", &XpSystem::playerRewardLevel_Notifier)
      .Field("mainImage", &XpSystem::mainImage)
      .Field("rankImages", &XpSystem::rankImages)
      .Field("mainPanelXpSlider", &XpSystem::mainPanelXpSlider)
      .Field("containerForNormalXp", &XpSystem::containerForNormalXp)
      .Field("containerForXpExceedingLevels", &XpSystem::containerForXpExceedingLevels)
      .Field("normal_xp", &XpSystem::normal_xp)
      .Field("exceeding_xp", &XpSystem::exceeding_xp)
      .Field("testXp", &XpSystem::testXp)
      .Operation("UpdateXpSystem", &XpSystem::UpdateXpSystem)
      .Operation("ResetRewards", &XpSystem::ResetRewards)
      .Operation("OnClickedButton", &XpSystem::OnClickedButton)
      .Operation("GetPlayerLevel", &XpSystem::GetPlayerLevel)
      .Operation("UpdateXpSlider", &XpSystem::UpdateXpSlider)
      .Operation("SetPlayerLevel", &XpSystem::SetPlayerLevel)
      .Operation("ClaimReward", &XpSystem::ClaimReward)
      .Operation("checkForUnclaimedRewards", &XpSystem::checkForUnclaimedRewards)
      .Operation("GiveRewards", &XpSystem::GiveRewards)
      .Operation("PlayerAchievements", &XpSystem::PlayerAchievements)
      .Operation("DisableRankImages", &XpSystem::DisableRankImages);
}

// The order matters. SetPlayerLevel may replace the bar movement that UpdateXpSlider has just
// begun, and the entries are judged by the playerLevel that SetPlayerLevel leaves behind. With the
// last two swapped, a new rank's reward would stay locked until the next refresh.
void XpSystem::UpdateXpSystem() {
  UpdateXpSlider();
  SetPlayerLevel();
  checkForUnclaimedRewards();
}

// The claim flag has to be written before the entries are repainted, or the pressed entry would
// still look claimable. A number outside the list grants nothing and opens no pop-up, though
// GiveRewards still saves to the cloud.
void XpSystem::OnClickedButton(int number) {
  MenuManager::playBtnSound();
  GiveRewards(number + 1);
  checkForUnclaimedRewards();
  if (!kRewards.HasIndex(number)) return;
  const Reward& reward = kRewards[number];
  ShowPreview(number);

  // For number 4 the prize is cash, numbered 0, so prizeChild is 2 + 0 = 2: children 0, 1 and 2
  // show and the others are hidden. Single missiles give 2 + 2 = 4.
  const SceneObject& window = *playerRewardLevel_Notifier->Child(0);
  const int prizeChild = kFirstPrizeChild + static_cast<int>(reward.prize);
  for (int i = 0; i < window.ChildCount(); ++i)
    window.Child(i)->SetActive(i < kFirstPrizeChild || i == prizeChild);
  Write(window.Child(prizeChild), reward.amountCaption);
  playerRewardLevel_Notifier->SetActive(true);
}

void XpSystem::OnStart() {
  UpdateXpSystem();
  PlayerAchievements(StoredXp());
}

void XpSystem::PlayerAchievements(int xp) {
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  if (games && xp >= 0) games->ReportRank(RankOf(xp, kBadgeCount));
}

void XpSystem::OnFrame() {
  if (!Input::Get().WentDown(Key::Tab) || !Is::DebugBuild() || !MenuManager::instance->testing) return;
  // The refresh reads the preferences and not testXp, so the figure has to be stored first.
  Prefs::SetInt(PrefKeys::XP, testXp);
  UpdateXpSystem();
}

void XpSystem::UpdateXpSlider() {
  const int xp = StoredXp();
  using Games = SO_GPGSManager;
  if (const Ref<Games> games = Games::Instance(); games && games->connectedToGooglePlay) {
    // These are pointers to member functions and must share one signature, or the braced list has
    // no single type to loop over. Each gets the raw experience, not a rank.
    for (const auto report :
         {&Games::ExpereinceHunterAchievement, &Games::SkyEntusiastAchievement,
          &Games::AerialApprenticeAchievement, &Games::WingCommanderAchievement,
          &Games::SkyGuardianAchievement, &Games::XpCollectorAchievement, &Games::SkyCommanderAchievement,
          &Games::SkyDominatorAchievement, &Games::SkyLegendAchievement}) {
      ((*games).*report)(xp);
    }
  }
  // Kept in m_BarTween so that SetPlayerLevel can stop it.
  if (xpSlider) m_BarTween = TweenProperty(xpSlider, "value", xp, kBarSeconds);
}

// The first ranks have fixed places on the bar, which win over the experience's own.
void XpSystem::SetPlayerLevel() {
  const int xp = StoredXp();
  // A negative figure leaves the rank, the badge and the captions as they were.
  if (xp < 0) return;
  playerLevel = RankOf(xp, kHighestRank);
  // The stops cover ranks 1 to 9, so rank 3 sends the bar to 26400 wherever in that rank the
  // experience lies. The tween under way is killed first, or two would drive the slider's value at
  // once. From rank 10 on, the tween to the experience itself runs on.
  if (xpSlider && kBarStops.HasIndex(playerLevel - 1)) {
    if (m_BarTween) m_BarTween->Kill();
    m_BarTween = TweenProperty(xpSlider, "value", kBarStops[playerLevel - 1], kBarSeconds);
  }
  // The preview lags a rank behind; past the rank after the last reward it stays as it was.
  if (playerLevel <= kRewards.Count() + 1) ShowPreview(std::max(playerLevel - 2, 0));
  // Clearing all badges first leaves at most one showing. Rank 3 lights index 2, and ranks past
  // the badge count share the last badge.
  DisableRankImages();
  if (const int badge = std::min(playerLevel, kBadgeCount) - 1; rankImages.HasIndex(badge))
    rankImages[badge]->SetActive(true);
  ShowRankProgress(xp);
}

void XpSystem::DisableRankImages() {
  for (const Ref<SceneObject>& badge : rankImages) badge->SetActive(false);
}

void XpSystem::ShowRankProgress(int xp) {
  // Relies on playerLevel being the rank of this same xp, so SetPlayerLevel calls here only after
  // setting it.
  const int earned = xp - RankStart(playerLevel);
  // The highest rank has no next one to measure against, so its own starting experience serves as
  // the span.
  const int span = playerLevel < kHighestRank ? RankStart(playerLevel + 1) - RankStart(playerLevel)
                                              : RankStart(playerLevel);
  mainPanelXpSlider->SetMinValue(0);
  mainPanelXpSlider->SetMaxValue(static_cast<float>(span));
  mainPanelXpSlider->SetValue(static_cast<float>(earned));

  const bool exceeding = playerLevel >= kBadgeCount;
  // Ranks are padded to two digits: rank 7 ends the caption with " | LVL: 07", colour tags aside.
  const std::string rank = fmt::format("{}<color=#FBE25D>LVL:</color> {:02}",
                                       playerLevel < kFirstRankWithoutSeparator ? " | " : "", playerLevel);
  MenuManager::PanelHandler(containerForNormalXp, containerForXpExceedingLevels, exceeding);
  if (exceeding) {
    exceeding_xp->SetText(fmt::format("{}{}", earned, rank));
  } else {
    normal_xp->SetText(fmt::format("{}/{}{}", earned, span, rank));
  }
}

// The stored claim flags are not touched, so the next checkForUnclaimedRewards paints the real
// state again.
void XpSystem::ResetRewards() {
  for (int i = 0; i < rewards.Count(); ++i) ShowRewardState(*rewards[i], i == 0, false);
}

// Entry 3, for example, is judged by claim flag 4 and rank 4. Each index must have an entry behind
// it, which the loop's bound ensures.
void XpSystem::checkForUnclaimedRewards() {
  for (int i = 0; i < rewards.Count(); ++i) ClaimReward(i, i + 1, i + 1);
}

void XpSystem::ClaimReward(int rewardIndex, int playerPrefIndex, int levelGreaterThan) {
  const int given = Prefs::Store().GetInt(PrefKeys::RewardGiven(playerPrefIndex));
  // Reaching the level is enough, and a level above the badge count is lowered to it. A flag other
  // than 0 or 1 counts as neither claimable nor claimed, so its entry looks locked.
  const bool claimable = given == 0 && playerLevel >= Clamp(levelGreaterThan, 0, kBadgeCount);
  ShowRewardState(*rewards[rewardIndex], claimable, given == 1);
}

// The bar and the preview belong to the rank screen, which a hangar may leave out: its rank card needs
// neither.
void XpSystem::ShowPreview(int number) {
  // The number must be a valid index, which both callers see to. SetPlayerLevel passes the rank
  // less two but at least 0: ranks 1 and 2 preview reward 0, rank 5 reward 3 and rank 11 the last,
  // reward 9.
  if (!mainImage) return;
  const Reward& reward = kRewards[number];
  // The last child is outside the loop and keeps its state. For multi missiles, children 1 and 4
  // are switched on and the others in the loop off.
  for (int i = 0; i + 1 < mainImage->ChildCount(); ++i) {
    mainImage->Child(i)->SetActive(i == static_cast<int>(reward.prize) || i == kPreviewTexts);
  }
  Write(mainImage->Child(kPreviewTexts)->Child(0), reward.prize == Prize::Cash ? "CASH" : "MISSILES");
  Write(mainImage->Child(kPreviewTexts)->Child(1), reward.description);
}

// Whatever happens, the cloud gets the flags as they now stand.
void XpSystem::GiveRewards(int level) {
  if (kRewards.HasIndex(level - 1)) {
    const Reward& reward = kRewards[level - 1];
    MenuManager& menu = *MenuManager::instance;
    if (Prefs::Store().GetInt(PrefKeys::RewardGiven(level)) != 0) {
      StaticMethods::DebugLog("You have already claimed this Item", Colors::Grey);
      return MenuManager::SaveToCloud();
    }
    // Written before the grant, and as 1, the value ClaimReward takes for claimed. A second call
    // for this level then stops at the check above.
    Prefs::SetInt(PrefKeys::RewardGiven(level), 1);
    if (reward.prize == Prize::Cash) {
      // Update_Cash is given no amount, so the new total is stored before it is called.
      Prefs::SetInt(PrefKeys::cash, Prefs::Store().GetInt(PrefKeys::cash) + reward.amount);
      menu.Update_Cash();
    } else {
      // The missiles go to the type selected at this moment, short range for single and long range
      // for multi.
      Missiles_Data& type =
          *(reward.prize == Prize::SingleMissiles ? menu.SelectedShortRange() : menu.SelectedLongRange());
      type.leftMissiles += reward.amount;
      type.saveMissileValue();
      menu.SRMissilePanelUpdate();
      menu.LRMissilePanelUpdate();
    }
  }
  MenuManager::SaveToCloud();
}

}  // namespace zelmar
