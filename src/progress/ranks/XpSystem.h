#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Slider;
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

  void UpdateXpSlider(int xp);
  void SetPlayerLevel(int xp);
  void ShowRankProgress(int xp);
  void checkForUnclaimedRewards();
  void ShowPreview(int number);
  static void GiveRewards(int level);

  int playerLevel = 0;
};

}  // namespace zelmar
