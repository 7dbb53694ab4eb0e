#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/scenes/SO_Scenes.h"

namespace zelmar {

class AnimationSequence;
class AudioClip;
class CardRevealSystem;
class CanvasGroup;
class LeaderBoard;
class Levels;
class Missiles_Data;
class ScrollView;
class SceneLoader;
class SelectPlayerFighters;
class SkinsHandler;
class Slider;
class SO_Chest;
class SO_Jet;
class SO_JetsPack;
class Text;
class XpSystem;

/// One jet as the hangar shows and sells it.
struct JetCatalogueEntry {
  static void Describe(TypeInfo<JetCatalogueEntry>& type);

  /// Part of the jet's preference keys.
  std::string jetName;
  /// An identifier for designers; the menu goes by the entry's place in the list.
  int jet_ID = 0;
  int jet_Price = 0;
  // Shown only, in km/h, points and metres.
  int speed = 0, hp = 0, lockingRange = 0;
  Ref<SceneObject> jet_Model, JetShadow;
};

/// The hangar's controller. Its buttons call these operations; each group has a source file of its own.
class MenuManager : public Component {
 public:
  struct ClsOneVsOneMode {
    static void Describe(TypeInfo<ClsOneVsOneMode>& type);

    /// The scene fills these four; the menu names the opponent and shows the start button.
    Ref<Text> Txt_TotalKills, Txt_PersonalBest, Txt_XpGained;
    int RequiredXP = 0;
    Ref<Text> Txt_EnemyName;
    Ref<CanvasGroup> CgBtnStart;
  };

  static void Describe(TypeInfo<MenuManager>& type);

  // The account (MenuAccount.cpp). Every change of player wipes the stored progress.
  void GooglePlayLoginBtn();
  void SignIntoGPGS();
  void GuestLoginBtn();
  void OnClickedLoginEnter();
  void ResetLoginPanel();
  void SignOut();
  void PromptLogin() { SignIntoGPGS(); }

  // What the cloud save reads and restores. They need only the store, so missions may call them too.
  static int GetGameInitState();
  static std::string GetCash();
  static std::string GetXp();
  // These count by the lists of the hangar entered last; before any, there is nothing to count.
  static int GetTotalOwnedJets();
  static void SetTotalOwnedJet(int n);
  static int GetLevelPlayed();
  static int GetSeaLevelPlayed();
  static void SetLevelsUnlocked(int n);
  static void SetSeaLevelsUnlocked(int n);
  void UpdateXpSlider();
  static void SaveToCloud();

  // Getting about (MenuNavigation.cpp)
  static void playBtnSound();
  static void playBtnSoundVariant2();
  static void playBtnSoundVariant3();
  static void playErrorBtnSfx();
  static void playCashBtnSound();
  void Update_Cash();
  void UpdateCashOnPurchase() { Update_Cash(); }
  static void PanelHandler(Ref<SceneObject> toClose, Ref<SceneObject> toOpen, bool state);
  void Disable();
  void DisableSceneObject(Ref<SceneObject> target, float seconds);
  void CloseHomePanel();
  void TurnOffAllWorldCanvas();
  void CheckRankProgress();
  /// Keeps the guiding hand on its target; whether it shows is up to the guide.
  void UpdateJetHandPosition();
  /// Asks a player who is not signed in to sign in.
  void CheckLeaderBoards();
  void OnClickCashLabel();
  void OnClickStore_Close();
  static void OnClickUrls(const std::string& url);
  static void OnClickQuit_Yes();
  void OnClickSetting();
  /// The older control buttons, whose choice nothing reads.
  void OnClickTouchControls();
  void OnClickTiltControls();
  void ShowXPLeaderBoard_DAILY();
  void ShowXPLeaderBoard_WEEKLY();
  void ShowXPLeaderBoard_ALL_TIME();
  void ShowCashLeaderBoard_DAILY();
  void ShowCashLeaderBoard_WEEKLY();
  void ShowCashLeaderBoard_ALL_TIME();
  static bool IsNetConnected();
  void ToggleCardRevealSystem(bool isOn);

  // Rewarded ads and the wheel (MenuNavigation.cpp)
  void RewardedVideoAward();
  void AddSpinTurns();
  static void AddSpinWheelTickets(int ticketsCount);
  void DisableCloseBtn();
  void EnableCloseBtn();
  void ShowStoreRewardedOnDemand();
  void ShowSpinRewardedOnDemand();
  /// Opens the store or the wheel, at random.
  void NotEnoughCash();

  // Jets and skins (MenuJets.cpp)
  /// Shows a jet, and makes it the one to fly if it is owned.
  void JetHandlers(int num);
  void OnClickNext_JetSelection();
  void OnClickPrevious_JetSelection();
  void OnClickNext();
  void OnClickPlay();
  void OnClickBack_JetSelection();
  /// The shown jet or the selected skin, whichever view is open.
  void BuyItem();
  void OnClickBuy_jet();
  /// Pays the price if the player can, and says so either way.
  bool CanBuyItem(int price);
  void ToggleBuyBtn(bool isPurchased);
  void UpdatePriceTag(int price);
  void ShowJetCamos(bool isOn);
  void TryToBuyJetSkin();
  void ToggleJetCamos();
  void ToggleJetCamos(bool isOn);
  void ToggleJetSelectionCam(bool isOn);
  const std::string& GetActiveJetName() const { return Fighter_Jets[counter].jetName; }
  Ref<SO_Jet> GetActiveSoJet() const;
  bool TryToGetActiveSoJet(Ref<SO_Jet>& jet) const;
  /// The active jet as a `T`, when it is one.
  template <class T>
  bool TryToGetActiveSoJet(Ref<T>& jet) const {
    jet = GetActiveSoJet().template As<T>();
    return static_cast<bool>(jet);
  }
  void InitializeJetCamos();

  // Missiles (MenuMissiles.cpp), short-range and long-range
  void SRMissilePanelUpdate() { UpdateCards(ShortRange()); }
  void LRMissilePanelUpdate() { UpdateCards(LongRange()); }
  void SR_OnClickBuyJetMissiles(int type) { OfferType(ShortRange(), type); }
  void LR_OnClickBuyJetMissiles(int type) { OfferType(LongRange(), type); }
  void SR_SelectMissile(int type) { SelectType(ShortRange(), type); }
  void LR_SelectMissile(int type) { SelectType(LongRange(), type); }
  void SR_sliderPNL_update() { OpenRefill(ShortRange()); }
  void LR_sliderPNL_update() { OpenRefill(LongRange()); }
  void SR_RefillMissile_slider() { OnRefillSlid(ShortRange()); }
  void LR_RefillMissile_slider() { OnRefillSlid(LongRange()); }
  void SR_RefillMissile() { Refill(ShortRange()); }
  void LR_RefillMissile() { Refill(LongRange()); }
  void CloseMissilePurchasePanel() { SRspendings = LRspendings = 0; }
  Ref<Missiles_Data> SelectedShortRange() { return Selected(ShortRange()); }
  Ref<Missiles_Data> SelectedLongRange() { return Selected(LongRange()); }

  // Modes (MenuModes.cpp)
  void OnClickBattle();
  void onClickedMode(int modeNumber);
  void OnClickBack_ModeSelection();
  /// For the locked mode that was clicked last.
  void WatchAdToUnlockMode();
  void WatchAdToUnlockSeaMode();
  void WatchAdToUnlockSurvivalMode();
  void WatchAdToUnlockOneVsOneMode();
  void updateModePanel();
  void OnClickSurvival();

  // Levels and launching (MenuLevels.cpp). Levels count from 1.
  void UpdateLevelPanel();
  void UpdateSeaOffensiveLevelPanel();
  void OnClickedLevel(int levelNumber);
  void onClickedSeaOffensiveLevel(int levelNumber);
  void OnClickedSurvivalStartBtn();
  void OneVsOneBtnClicked();
  /// The launch ad gets a second chance if the splash went by without it.
  static void ShowSplashInterstitialAdAtHangerEnd();
  /// Draws the opponent's name and keeps it for the mission.
  static std::string GetEnemyName();

  static inline Ref<MenuManager> instance;

  /// Opens every level and mode, and fills a new player's pockets.
  bool testing = false;
  int _storeRewardAdCashAmount = 2500;
  int _seaModeRequiredXP = 1250;
  int _survivalModeRequiredXP = 1500;
  int _oneVsOneModeRequiredXP = 1750;

  // Screens and panels
  Ref<SceneObject> screenSpaceCanvas, worldSpaceCanvas, login_panel, main_Panel, jet_Selection, store_Panel;
  Ref<SceneObject> quit_dialog, purchase_confirmation, notEnoughCash, purchase_Success, noInternetAvailable;
  Ref<SceneObject> rewardPanel, leaderBoardCanvas, levelAndModeSelectionCanvas, RankProgressionCanvas;
  Ref<SceneObject> LoadingAd_store, LoadingAd_spin, spinWheelPanel, closeBtn, spinBTNS;
  Ref<Text> cash_Label, cash_Label2;
  Ref<XpSystem> xpSystem;
  Ref<LeaderBoard> lb;
  Ref<SO_Chest> _soChest;
  Ref<CardRevealSystem> _cardRevealSystem;
  /// The one scene loader, taken at start; the launches go through it.
  Ref<SceneLoader> _sceneLoader;
  /// What `DisableSceneObject` hides when its time is up.
  Ref<SceneObject> toDisable;

  // Signing in
  Ref<SceneObject> googlePlayLoginLoading, googlePlayLoginLoadingText, loginFlashMessage,
      loginCredentialButtons;
  Ref<Text> gamertag;

  // Jets, all in the same order
  List<JetCatalogueEntry> Fighter_Jets;
  Ref<SO_JetsPack> _soPlayerJetsPack;
  /// Child 0 of each is its normal look and child 1 its selected one.
  List<Ref<SceneObject>> JetSwitcher;
  List<Ref<SceneObject>> JetNames;
  Ref<Text> jetSpeed, jetHp, jetLockingRange, price_Label;
  Ref<Slider> speed, hp, lockingRange;
  Ref<SceneObject> buy_Button, _btnSelectSkin, play_Button, _mainCam, _jetSelectionCam;
  Ref<SelectPlayerFighters> selectPlayer;
  Ref<SkinsHandler> _skinsHandler;
  Ref<SceneObject> touchControl_Select, tiltControl_Select;
  /// The jet buttons' animation, and the skin buttons' one, which the skins panel plays itself.
  Ref<AnimationSequence> _btnJetCamosTween, _jetBtnsTween;
  /// The jet on the deck.
  int counter = 0;
  /// The chosen type of each kind of missile, as stored.
  int SR_missileSelectedinPanel = 0, LR_missileSelectedinPanel = 0;

  // The hand that guides a first choice of jet
  Ref<SceneObject> _imgTutorialJetSelectHand, _jetSelectHandTarget;
  Vec3 _jetSelectHandTargetOffset;

  // Missiles. MenuMissiles.cpp says which child of a card is which.
  List<Ref<Missiles_Data>> SRmissiles_Datas, LRmissiles_Datas;
  List<Ref<SceneObject>> SRmissilePanelBtns, LRmissilePanelBtns, SR_missile_containers, LR_missile_containers;
  Ref<SceneObject> msl_purchase_confirmation_pnl;
  Ref<Slider> SRmissileQuantitySlider, LRmissileQuantitySlider;
  Ref<Text> SRbtnPriceTextMslPanel, LRbtnPriceTextMslPanel, SR_msl_number, LR_msl_number;

  // Modes, in the order of `zModes`
  List<Ref<SceneObject>> Mode_panels, modeBtns;
  List<std::string> _modeNames;
  Ref<SceneObject> modeSelectionPanel, xpRequiredPanel;
  Ref<SceneObject> campaignLevelSelectionPanel, seaOffensiveLevelSelectionPanel, survivalLevelSelectionPanel;
  Ref<CanvasGroup> _cgSeaModeLocked, _cgSurvivalModeLocked, _cgOneVsOneModeLocked;
  Ref<Text> totalKills_text, totalXP_text, personalBest_text, lastWave_text;
  ClsOneVsOneMode _clsOneVsOneMode;
  /// The shortest and longest search for an opponent, in seconds.
  Vec2 _searchWindow{2, 7};
  /// One dot of the search's caption, in seconds of game time.
  float _searchDelay = 0.3f;
  std::string _searchString = "Searching";

  // Levels. MenuLevels.cpp says which child of a button is which.
  List<Ref<SceneObject>> Level_btns, SeaLevel_btns;
  List<Ref<Levels>> LevelData, SeaLevelData;
  Ref<ScrollView> campaignScrollRect, seaOffensiveScrollRect;

 private:
  /// One kind of missile's half of the shop.
  struct MissileShelf {
    const List<Ref<Missiles_Data>>& types;
    const List<Ref<SceneObject>>& cards;
    const List<Ref<SceneObject>>& details;
    Ref<Slider> quantity;
    Ref<Text> costLabel, quantityLabel;
    int& pendingCost;
    int& selectedInPanel;
    const char* selectedKey;
    std::string (*boughtKey)(int);
  };

  /// What it takes to open one of the locked modes.
  struct ModeGate {
    bool IsOpen() const;

    int requiredXp;
    const char* unlockedKey;
    const char* rewardName;
    Ref<CanvasGroup> lock;
  };

  static void DescribeOperations(TypeInfo<MenuManager>& type);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnQuit() override;

  void GameInit();
  void InitGameForNewUser();
  void OnSignInAnswered(bool signedIn);
  void OnCloudRestored();
  /// Reads the stored choices of missile and jet, and puts that jet on the deck.
  void ShowStoredJet();
  /// Makes the cash, modes and level lists show what is stored, the shop's cards first when asked, from the
  /// counts in memory, which are then read again from the store.
  void ShowStoredProgress(bool refreshesCards);

  static void PlaySound(Ref<AudioClip> clip);
  static int Cash();
  void Pay(int price);
  void RefuseForCash();

  bool IsShownJetOwned() const;
  void ShowJetFigures(const JetCatalogueEntry& jet);
  int ActiveJet() const;

  MissileShelf ShortRange();
  MissileShelf LongRange();
  static Ref<Missiles_Data> Selected(const MissileShelf& shelf);
  static void UpdateCards(const MissileShelf& shelf);
  static void SelectType(const MissileShelf& shelf, int type);
  static void OpenRefill(const MissileShelf& shelf);
  static void OnRefillSlid(const MissileShelf& shelf);
  static void ShowRefillCost(const MissileShelf& shelf);
  void OfferType(const MissileShelf& shelf, int type);
  void BuyType(const MissileShelf& shelf, int type);
  void Refill(const MissileShelf& shelf);
  void MissileData();
  static void ResetMissileData();
  static void OnAllWeaponsUpgraded();

  ModeGate GateOf(int mode) const;
  void OpenMode(int mode);
  void WatchAdToUnlock(int mode);
  Routine SearchForOpponent();
  void UpdateEnemyNameText(std::string name);

  void ShowLaunchScreens();
  void LaunchLevel(int mode, int levelNumber);
  void LaunchWithoutLevels(std::string_view event, Ref<SO_Scene> scene);

  int SRspendings = 0, LRspendings = 0;
  int _modeBtnClickedIndex = 0;
  bool _isJetCamosActive = false;
  RoutineHandle m_OpponentSearch;
};

}  // namespace zelmar
