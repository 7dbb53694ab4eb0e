/*
 * Tests the jet's missiles from stock to target, and the flares that draw missiles away. A test
 * sets the stocks or stored counts, loads the range, launches, and lets time run, because
 * launches, reloads and locks take several frames or seconds. It then compares the mounts, the
 * missiles in flight, the markers on the display and the offer of a refill. Stored counts are read
 * while the scene loads, so they are written first. Stocks of the two ordinary kinds are set by an
 * object in the scene instead.
 */
#include <set>

#include "ai/units/AIFighterLifeSystem.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Slider.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "missions/controls/ControlsHandler.h"
#include "support/LoggedEvents.h"
#include "weapons/RangeTest.h"
#include "weapons/flares/FighterFlaresSystem.h"
#include "weapons/missiles/Missile.h"
#include "weapons/radar/FighterRadarSystem.h"

namespace zelmar {
namespace {

using testing::ElementsAre;

// Time to wait after a shot so that a reload is over before the mounts are counted or fired again.
constexpr float kReloadSeconds = 2.2f;

// Adds control over the stocks to the range. The counts it reads come from the scene that is
// loaded at that moment, so they start again with each load.
class MissileSystemTest : public RangeTest {
 protected:
  /// The jet's builder writes its own counts, so these come after it as a mission's manager's do.
  void LoadWithStocks(int shortRange, int longRange, const std::string& others = {}) {
    // The doubled braces are fmt's way of writing one. With no `others` the list ends in a comma,
    // which a Lua table allows.
    LoadRange({}, fmt::format(R"(object "Armourer" {{ CreationHandler {{ calls = {{
      call("/Fighter", "FighterMissileSystem.generalMissileNum", {}),
      call("/Fighter", "FighterMissileSystem.specialMissileNum", {}) }} }} }}, {})",
                              shortRange, longRange, others));
  }

  // The result ends in a comma so that several can be joined with +. The height of 2000 is the
  // jet's own, so distances follow from x and z alone.
  static std::string Enemy(const char* name, float x, float z) {
    return fmt::format(R"(object "{}" {{ tag = "Enemy", position = {{ {}, 2000, {} }} }},)", name, x, z);
  }

  static int Loaded(const List<FighterMissileSystem::MissileInfo>& mounts) {
    return std::ranges::count_if(mounts, &FighterMissileSystem::MissileInfo::IsLoaded);
  }
  // Counts by tag, and a missile that still hangs on its mount is not included.
  static int InFlight() { return FindAllWithTag("Missile").Count(); }
  static std::string Offer() { return ControlsHandler::Instance->_adsUI.Txt_WatchAd->GetText(); }
};

TEST_F(MissileSystemTest, ShortRangeMissilesReloadInPairsUntilTheStockIsGone) {
  LoadWithStocks(5, 0);
  std::vector<int> loadedAfterEachShot;
  for (int shot = 0; shot < 6; ++shot) {
    missiles->LaunchMissile();
    RunSeconds(kReloadSeconds);
    loadedAfterEachShot.push_back(Loaded(missiles->generalMissileInfoArray));
  }
  // Two mounts share a stock of 5. The first shot leaves one loaded, and the second empties the
  // pair, which brings two new ones. After the fourth shot a single missile is left to load; the
  // fifth uses it and the sixth finds nothing.
  EXPECT_THAT(loadedAfterEachShot, ElementsAre(1, 2, 1, 1, 0, 0));
  EXPECT_EQ(InFlight(), 5);
  EXPECT_EQ(missiles->m_GeneraMissileCurrentNum, 0);
  EXPECT_EQ(TextOf("Missile Button/Count Plate/Count"), "AD");
  EXPECT_EQ(*Temp::AmmoType, EnmAmmoTypes::BasicMissile);
}

TEST_F(MissileSystemTest, APurchaseAfterRunningOutPutsTheMountsBackInService) {
  // Odd and even stocks run out on different mounts, and the one missile that is bought has to be
  // loaded and launched in each case.
  for (const int stock : {1, 2, 3}) {
    LoadWithStocks(stock, 0);
    for (int shot = 0; shot < stock; ++shot, RunSeconds(kReloadSeconds)) missiles->LaunchMissile();
    missiles->Restock(1, 0);
    RunSeconds(kReloadSeconds);
    missiles->LaunchMissile();
    EXPECT_EQ(InFlight(), stock + 1);
  }
}

TEST_F(MissileSystemTest, TheAnimatedLaunchOffersARefillToo) {
  LoadWithStocks(0, 0);
  missiles->LaunchMissile_Animation();
  EXPECT_THAT(Offer(), testing::StartsWith("Watch Ad for more"));
}

TEST_F(MissileSystemTest, ASalvoSharesItsTargetsAndReloadsOnlyWhatTheStockCovers) {
  // The third enemy is behind the jet and must get no missile, although it is the nearest.
  LoadWithStocks(0, 6, Enemy("Left", -500, 6000) + Enemy("Right", 500, 6000) + Enemy("Behind", 0, -900));
  missiles->SwitchMissileType();
  // Gives the system time to pick its targets after the switch to long-range missiles.
  RunSeconds(1);
  missiles->LaunchMissile();
  RunSeconds(0.4f);
  std::map<std::string, int> chasing;
  for (const auto& object : FindAllWithTag("Missile"))
    ++chasing[object->GetComponent<Missile>()->AttackTarget()->Name()];
  // The map sorts by name, so the order is fixed. Four missiles over two targets make two each.
  EXPECT_THAT(chasing, ElementsAre(std::pair("Left", 2), std::pair("Right", 2)));

  RunSeconds(missiles->specialMissileReloadTime + 0.2f);
  // Four of the 6 are spent, so just two mounts can be filled again.
  EXPECT_EQ(Loaded(missiles->specialMissileInfoArray), 2);
}

TEST_F(MissileSystemTest, AMissilesSoundsPlayThroughItsMixerGroup) {
  LoadWithStocks(2, 0);
  missiles->LaunchMissile();
  RunSeconds(0.5f);
  const Ref<SceneObject> missile = FindAllWithTag("Missile").front();
  const Ref<AudioMixerGroup> group = missile->GetComponent<Missile>()->mixerGroup;
  // Without this check, two sources with no group would equal a missing group and the test would
  // pass.
  ASSERT_TRUE(group);
  const List<Ref<AudioSource>> sources = missile->GetComponents<AudioSource>();
  ASSERT_EQ(sources.Count(), 2);
  for (const Ref<AudioSource>& source : sources) EXPECT_EQ(source->outputAudioMixerGroup, group);
}

TEST_F(MissileSystemTest, ASalvoIsDroppedWithItsScene) {
  LoadWithStocks(0, 6);
  missiles->SwitchMissileType();
  missiles->LaunchMissile();
  LoadScene("return {}");
  // Longer than a salvo needs to leave, so a launch still pending from the old scene would show up
  // here.
  RunSeconds(0.5f);
  EXPECT_EQ(InFlight(), 0);
}

TEST_F(MissileSystemTest, ALockNeedsTheCursorToArriveAndEndsOutOfRange) {
  LoadRange({}, Enemy("Bandit", 1500, 2000));
  const Ref<SceneObject> bandit = FindObject("Bandit");
  bandit->AddComponent<PracticeTarget>();
  // The enemy is well off the nose, and the cursor is still on its way after 0.3 s. Being selected
  // as the target is not enough for a lock.
  RunSeconds(0.3f);
  EXPECT_FALSE(missiles->singleTargetStateInfo.isTargetLocked);
  RunSeconds(2);
  EXPECT_TRUE(missiles->singleTargetStateInfo.isTargetLocked);
  // 1500 to the side and 2000 ahead are 2500 away.
  EXPECT_EQ(TextOf("Distance"), "2.5km");
  EXPECT_EQ(TextOf("Health"), "40");

  // Ten units out of range end the lock but not the selection, so the lock can return without a
  // new target.
  bandit->SetPosition({0, 2000, missiles->attackViewDistance + 10});
  RunFrames();
  EXPECT_EQ(missiles->singleTargetStateInfo.target, bandit);
  EXPECT_FALSE(missiles->singleTargetStateInfo.isTargetLocked);

  // The unit still exists; the change of tag alone takes its marker away.
  bandit->SetTag("Destroyed");
  RunFrames();
  EXPECT_EQ(FindObject("Markers")->ChildCount(), 0);
}

TEST_F(MissileSystemTest, MarkersSitOnTheirUnitsAndOnlyTheSelectedOneShowsHealthItsBarAndDistance) {
  const struct {
    float selectedAt, otherApart;
    const char* distance;
  } cases[] = {{2500, 30, "2.5km"}, {1000, 600, "1km"}};
  // The second enemy is 40 farther away, so the first is selected in both rounds. Their markers
  // nearly coincide in the first round, 30 apart at 2500, and stand well apart in the second.
  for (const auto& [selectedAt, apart, distance] : cases) {
    LoadRange({}, Enemy("Bandit", 0, selectedAt) + Enemy("Enemy 2", apart, selectedAt + 40));
    // Both units have health, so a marker that hides it does so because its unit is not selected.
    for (const char* name : {"Bandit", "Enemy 2"}) FindObject(name)->AddComponent<PracticeTarget>();
    RunSeconds(0.2f);
    const AimSystemHUDInfo& hud = missiles->m_AimSystemHUDInfo;
    ASSERT_EQ(hud.AimSystemObject_UIItemDic().size(), 2u) << selectedAt;
    const Ref<SceneObject> selected = missiles->singleTargetStateInfo.target;
    ASSERT_EQ(selected, FindObject("Bandit")) << selectedAt;
    for (const auto& [unit, marker] : hud.AimSystemObject_UIItemDic()) {
      const bool isSelected = unit == selected;
      // The children are read by position: kind, name, health, its bar and, as number 5, the
      // distance. A change to the marker's layout has to be followed here.
      const auto text = [&](int child) { return marker->Child(child)->GetComponent<Text>()->GetText(); };
      EXPECT_EQ(text(0), "TGT");
      EXPECT_EQ(text(1), unit->Name()) << "the whole name";
      // A marker without health shows no "0" that would read as a dead unit.
      EXPECT_EQ(marker->Child(2)->IsActive(), isSelected) << unit->Name();
      EXPECT_EQ(marker->Child(3)->IsActive(), isSelected) << unit->Name();
      EXPECT_EQ(marker->Child(5)->IsActive(), isSelected) << unit->Name();
      if (isSelected) {
        EXPECT_EQ(text(2), "40");
        EXPECT_EQ(text(5), distance);
        EXPECT_FLOAT_EQ(marker->Child(3)->GetComponent<Slider>()->GetValue(), 40);
      }
      // However close together, every marker keeps its size and its place over its unit.
      const UiRect& rect = UiRect::Of(*marker);
      EXPECT_EQ(rect.Size(), hud.UnitUIItemSize()) << unit->Name();
      EXPECT_EQ(rect.AnchoredPosition(), hud.PanelPoint(*unit)) << unit->Name();
    }
  }
}

TEST_F(MissileSystemTest, AMarkerStaysWhileItsUnitIsTaggedAndIsRecycledOnceItIsDestroyed) {
  // Set before the scene loads, as the recycling is logged in a debug build and the test counts
  // those lines.
  platform.GetDevice().Facts().debugBuild = true;
  LoadRange({}, Enemy("Enemy", -400, 5000) +
                    R"(object "Ally C17" { tag = "Ally", position = { 0, 2300, 5000 } },
                       object "Destroyer" { tag = "Enemy", position = { 400, 2000, 5000 },
                                            AIFighterLifeSystem { lifeMax = 100, _resetOnEnable = true } },)");
  const auto shown = [] {
    // Sorted, so that the order in which the markers were made does not matter, and able to hold
    // two equal lines.
    std::multiset<std::string> lines;
    for (const Ref<SceneObject>& marker : FindObject("Markers")->Children()) {
      if (!marker->IsActive()) continue;
      lines.insert(marker->Child(0)->GetComponent<Text>()->GetText() + " " +
                   marker->Child(1)->GetComponent<Text>()->GetText());
    }
    return lines;
  };
  RunSeconds(0.5f);
  EXPECT_THAT(shown(), ElementsAre("Ally Ally C17", "TGT Destroyer", "TGT Enemy"));
  const int icons = jet->GetComponent<FighterRadarSystem>()->IconCount();

  // A sinking ship keeps its tag while it goes under, and so its marker and its radar icon.
  FindObject("Destroyer")->GetComponent<AIFighterLifeSystem>()->ReduceLife(EnmDeathCauses::Missile, 500);
  RunSeconds(0.5f);
  ASSERT_TRUE(FindObject("Destroyer")->HasTag("Enemy"));
  EXPECT_THAT(shown(), ElementsAre("Ally Ally C17", "TGT Destroyer", "TGT Enemy"));
  EXPECT_EQ(jet->GetComponent<FighterRadarSystem>()->IconCount(), icons);

  std::vector<std::string> recycled;
  // Installed just before the tag changes, so that the one line expected belongs to the destroyer.
  const LogListener listener{[&](LogLevel, std::string_view line) {
    if (line.find("ClearInvalidTargetAndUIItemInDictionary() Recycle") != line.npos)
      recycled.emplace_back(line);
  }};
  FindObject("Destroyer")->SetTag("Destroyed");
  RunFrames();
  EXPECT_THAT(shown(), ElementsAre("Ally Ally C17", "TGT Enemy"));
  EXPECT_EQ(recycled.size(), 1u);
  EXPECT_EQ(jet->GetComponent<FighterRadarSystem>()->IconCount(), icons - 1);
}

TEST_F(MissileSystemTest, TheLaunchClipOffersARefillWhenTheStockHasRunOut) {
  LoadWithStocks(0, 0);
  // Starts from another kind, so that the value checked below must have been set by the launch and
  // not left by an earlier test.
  Temp::AmmoType = EnmAmmoTypes::Flares;
  missiles->LaunchGeneralMissileAnimationEvent(0);
  EXPECT_EQ(*Temp::AmmoType, EnmAmmoTypes::BasicMissile);
  EXPECT_EQ(Offer(), "Watch Ad for more " + FighterMissileSystem::GetSRMName() + " Missiles");
  EXPECT_EQ(InFlight(), 0);
}

TEST_F(MissileSystemTest, ADebugBuildLogsEachSuperMissileLoadedAndEachLaunchFromALoadedMount) {
  platform.GetDevice().Facts().debugBuild = true;
  std::vector<std::string> lines;
  // Has to listen before the range loads, because loading the first super missile already writes a
  // line.
  const LogListener listener{[&](LogLevel, std::string_view line) {
    for (const char* wanted :
         {"LoadSuperMissile() 1.  missileIndex:  ", "LaunchSuperMissile(,). Index is "}) {
      if (const auto at = line.find(wanted); at != line.npos)
        lines.emplace_back(line.substr(at, std::string_view(wanted).size() + 1));
    }
  }};
  Prefs::SetInt("SuperMissilesCount", 1);
  LoadRange();
  missiles->LaunchSuperMissile();
  RunFrames();
  // The second mount is empty: the press offers a refill and names no mount.
  missiles->LaunchSuperMissile();
  // Loaded from data, it is named, though the empty stock still launches nothing.
  missiles->LoadSuperMissile(1);
  missiles->LaunchSuperMissile();
  EXPECT_THAT(lines,
              ElementsAre("LoadSuperMissile() 1.  missileIndex:  0", "LaunchSuperMissile(,). Index is 0",
                          "LoadSuperMissile() 1.  missileIndex:  1", "LaunchSuperMissile(,). Index is 1"));
  EXPECT_EQ(InFlight(), 1);
}

// Each tap runs its own launch after the camera's swing of 1.5 s; the one that then finds the stock gone
// offers a refill.
TEST_F(MissileSystemTest, ATapWhoseLaunchFindsTheStockGoneOffersARefill) {
  // Either panel counts as an offer, since which of them opens depends on whether an advert is
  // available.
  const auto offered = [] {
    const ClsAdsUI& ads = ControlsHandler::Instance->_adsUI;
    return ads.GoWatchAd->IsActive() || ads.GoAdNotAvailable->IsActive();
  };
  Prefs::SetInt("SuperMissilesCount", 1);
  LoadRange();
  const Ref<FighterCenterControlSystem> controls = jet->GetComponent<FighterCenterControlSystem>();
  controls->LaunchSuperMissileWithCameraChange();
  RunSeconds(0.1f);
  controls->LaunchSuperMissileWithCameraChange();
  // The taps come 0.1 s apart, so their launches fall at 1.5 s and 1.6 s. This stops at 1.55 s,
  // between the two, and the next wait ends at 1.75 s.
  RunSeconds(1.45f);
  EXPECT_EQ(missiles->SuperMissilesLeft(), 0);
  EXPECT_FALSE(offered()) << "the first tap's launch";
  RunSeconds(0.2f);
  EXPECT_TRUE(offered()) << "the second tap's launch";
}

TEST_F(MissileSystemTest, SuperMissilesAreStoredExceptWhenInfiniteOrInTheTutorial) {
  // Four shots are fired with 3 in store. The campaign uses up the store and stops at 0. An
  // infinite supply stays at 1000, and the tutorial counts down from 1000 to 996; both leave the
  // stored 3 alone.
  const struct {
    const char *fighter, *scene;
    int left, stored;
  } cases[] = {{"", "Gameplay_Campaign", 0, 0},
               {"FighterMissileSystem { _isInfiniteAmmo = true }", "Gameplay_Campaign", 1000, 3},
               {"", "Tutorial", 996, 3}};
  for (const auto& [fighter, scene, left, stored] : cases) {
    // Written in each round, because the campaign's round leaves 0 behind.
    Prefs::SetInt("SuperMissilesCount", 3);
    LoadRange(fighter, {}, scene);
    for (int shot = 0; shot < 4; ++shot, RunFrames()) missiles->LaunchSuperMissile();
    EXPECT_EQ(missiles->SuperMissilesLeft(), left) << fighter << scene;
    EXPECT_EQ(Prefs::GetInt("SuperMissilesCount"), stored) << fighter << scene;
  }
}

TEST_F(MissileSystemTest, AnInfiniteCountSurvivesLaunchesAndPurchases) {
  LoadRange("FighterMissileSystem { _isInfiniteAmmo = true }");
  missiles->LaunchMissile();
  missiles->Restock(7, 7);
  // An infinite supply is held as 1000, so neither the launch nor the 7 bought may change it.
  EXPECT_EQ(missiles->m_GeneraMissileCurrentNum, 1000);
  EXPECT_EQ(TextOf("Missile Button/Count Plate/Count"), "∞");
}

TEST_F(MissileSystemTest, ARewardLoadsOnlyTheEmptyMountsAndIsReported) {
  LoadWithStocks(0, 1);
  LoggedEvents events;
  // The reward goes to the kind named by the offer, so the offer has to come first.
  missiles->ShowWatchAdPnl(EnmAmmoTypes::MultiMissile);
  missiles->AdRewardReceived();
  // The reward of 100 is added to the one in stock. That one already hangs on its mount, and a
  // second on the same mount would show as two children.
  EXPECT_EQ(missiles->m_SpecialMissileCurrentNum, 101);
  for (const auto& mount : missiles->specialMissileInfoArray) EXPECT_EQ(mount.mountPoint->ChildCount(), 1);
  EXPECT_THAT(events.Take(), ElementsAre("AdRewardPassed", "AdRewardPassed_MultiMissile_100"));

  missiles->ShowWatchAdPnl(EnmAmmoTypes::Flares);
  missiles->AdRewardReceived();
  EXPECT_EQ(Prefs::GetInt("FlaresLeft"), 310);
  EXPECT_EQ(events.Take().back(), "AdRewardPassed_Flares_0");
  // The rewards go without a hangar menu or a sound manager to tell, and say so.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("SafeInvoke Error")));
}

TEST_F(MissileSystemTest, ASecondFlareBurnsItsFullTime) {
  LoadRange("FighterFlaresSystem { flightSystem = false }");
  FighterFlaresSystem& flares = *FighterFlaresSystem::Instance;
  flares.LaunchFlares();
  // The second flare starts at 2.6 s and is checked at 4.6 s, then at 6.3 s. It must burn for its
  // own time, whatever end was set for the first.
  RunSeconds(2.6f);
  flares.LaunchFlares();
  RunSeconds(2);
  EXPECT_TRUE(flares.flaresLaunched);
  // While a flare burns it is the one object tagged as the player, which is what sends missiles
  // after it. The jet gets the tag back afterwards.
  EXPECT_THAT(FindAllWithTag("Player"), ElementsAre(flares.flare));
  RunSeconds(1.7f);
  EXPECT_THAT(FindAllWithTag("Player"), ElementsAre(jet));
}

TEST_F(MissileSystemTest, DyingUnderAFlareGivesTheJetItsNameBackAndTheLastFlareLeavesZero) {
  Prefs::SetInt("FlaresLeft", 1);
  LoadRange("FighterFlaresSystem { flightSystem = false }");
  FighterFlaresSystem& flares = *FighterFlaresSystem::Instance;
  flares.LaunchFlares();
  RunSeconds(1);
  // Switching the jet off cuts the flare's burning short, so the tag, the flag and the button must
  // be put right without waiting for its end.
  jet->SetActive(false);
  RunFrames();
  jet->SetActive(true);
  EXPECT_THAT(FindAllWithTag("Player"), ElementsAre(jet));
  EXPECT_FALSE(flares.flare || flares.flaresLaunched);
  EXPECT_TRUE(flares.buttonEnabled);

  // The single flare is spent, so this launch must not take the count below 0 and makes the offer
  // instead.
  flares.LaunchFlares();
  EXPECT_EQ(TextOf("Flares Button/Count Plate/Count"), "0");
  EXPECT_EQ(Offer(), "Watch Ad for more flares");
}

TEST_F(MissileSystemTest, FlaresDivertMissilesInTheCampaignButNotInADuel) {
  // The scene's name decides the rule: the same missile, 3000 behind the jet, turns to the flare
  // in the campaign and keeps to the jet in a duel.
  for (const auto& [scene, diverted] : {std::pair("Gameplay_Campaign", true), {"Gameplay_OneVsOne", false}}) {
    LoadRange("FighterFlaresSystem { flightSystem = false }",
              R"(instance "weapons/TurretMissile" { name = "Threat", position = { 0, 2000, -3000 } })",
              scene);
    FighterFlaresSystem::Instance->LaunchFlares();
    RunSeconds(1);
    EXPECT_EQ(Find<Missile>("Threat")->AttackTarget(), diverted ? FighterFlaresSystem::Instance->flare : jet);
  }
}

}  // namespace
}  // namespace zelmar
