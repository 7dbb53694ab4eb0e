#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Slider;
class Tween;
class Text;

/// The hangar's rank widget, and the ten rewards that the first ten ranks carry.
/// XpSystem.cpp says which child of an entry, the preview and the pop-up is which.
class XpSystem : public Component {
 public:
  static void Describe(TypeInfo<XpSystem>& type);

  void UpdateXpSystem();
  /// Gives the reward entries a new player's look, whatever is stored.
  void ResetRewards();
  /// Claims a reward, counted from 0, and shows it.
  void OnClickedButton(int number);
  int GetPlayerLevel() const { return playerLevel; }
  /// Reports the stored experience to its achievements, and moves the bar to it.
  void UpdateXpSlider();
  /// Shows the rank of the stored experience.
  void SetPlayerLevel();
  /// Shows one reward's entry as claimable, claimed or locked.
  void ClaimReward(int rewardIndex, int playerPrefIndex, int levelGreaterThan);
  void checkForUnclaimedRewards();
  /// Grants a reward, counted from 1, unless it has been claimed.
  void GiveRewards(int level);
  static void PlayerAchievements(int xp);
  void DisableRankImages();

  /// A designers' figure; the widget reads the stored experience.
  int xp = 0;
  /// The bar along the rewards, which runs from 0 to 100,000.
  Ref<Slider> xpSlider;
  List<Ref<SceneObject>> rewards;
  Ref<SceneObject> playerRewardLevel_Notifier;
  /// The preview of a reward.
  Ref<SceneObject> mainImage;
  List<Ref<SceneObject>> rankImages;
  /// Progress within the present rank.
  Ref<Slider> mainPanelXpSlider;
  /// The captions below rank 10 and from there on.
  Ref<SceneObject> containerForNormalXp, containerForXpExceedingLevels;
  Ref<Text> normal_xp, exceeding_xp;
  /// What the Tab key sets the experience to, in a debug build while the menu is `testing`.
  int testXp = 0;

 private:
  void OnEnable() override { UpdateXpSystem(); }
  void OnStart() override;
  void OnFrame() override;

  void ShowRankProgress(int xp);
  void ShowPreview(int number);

  int playerLevel = 0;
  Ref<Tween> m_BarTween;
};

}  // namespace zelmar
