#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "framework/calls/ClsGoToHandle.h"

namespace zelmar {

class CanvasGroup;
class SO_Chest;
class SO_RewardCard;
class SO_RewardsManager;
class Text;
class Texture;
class TreasureChestAnimator;

/// The loot chest after a pass: it drops in, a tap opens it, and its reward cards come out one by one,
/// each tap sending the shown card to its slot. The chest is remembered once its last card is out.
class CardRevealSystem : public Component {
 public:
  struct ClsCardSlot {
    static void Describe(TypeInfo<ClsCardSlot>& type);

    Ref<SceneObject> SlotRT;
    Ref<Texture> Bg;
  };

  static void Describe(TypeInfo<CardRevealSystem>& type);

  /// A chest already collected is never shown. Without a chest the last one given stays.
  void Activate(Ref<SO_Chest> chest, bool on);
  void ResetChest();
  void OpenChest();
  void OnChestOpenButtonPressed() { OpenChest(); }
  /// Closes the chest a real second later.
  void DeactiveLootBox();
  void ChestLanded();
  void ChestOpened() { _isChestOpened = true; }

  bool IsChestLanded() const { return _isChestLanded; }
  bool IsChestOpened() const { return _isChestOpened; }
  int CurrentIndex() const { return _currentIndex; }

  /// The rewards catalogue, which the cards' own grants already reach; nothing here reads it.
  Ref<SO_RewardsManager> _soRewardsManager;
  List<ClsGoToHandle> _relevantGos;
  Ref<SceneObject> _btnOpenChestGo, _btnCloseChestGo;
  Event<> _onEnable, _onDisable;
  Ref<SO_Chest> _soChest;
  Ref<SceneObject> _cardTemplate;

  Ref<SceneObject> spawnPoint, hoverPoint;
  float moveDuration = 0.5f;
  float rotateDuration = 0.5f;
  float hoverAmplitude = 10;
  float hoverSpeed = 1;
  List<ClsCardSlot> _cardSlots;
  Ref<CanvasGroup> inputBlocker;
  Ref<Text> _txtCardsRemaining;
  Ref<TreasureChestAnimator> _treasureChestAnimator;

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  void ShowNextCard();
  void OnCardArrived(bool granted);
  void CollectCurrentCard();
  void OnCardInSlot();
  void GrantCurrentCard() const;
  void ShowRemaining(int count);
  void BlockInput(bool state);

  int _currentIndex = 0;
  Ref<SO_RewardCard> _curSoRewardCard;
  Ref<SceneObject> _rtCurrentCard;
  bool _waitingForTap = true;
  bool _isBusy = false;
  int _totalCardsCount = 0;
  bool _isChestLanded = false;
  bool _isChestOpened = false;
  bool m_Hovering = false;
  Vec2 m_HoverBase;
};

}  // namespace zelmar
