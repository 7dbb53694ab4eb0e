/*
 * Runs the opening of a loot chest as a chain of taps and tween callbacks. Activate resets the
 * state, ChestLanded lets taps through, and the first tap opens the lid and sends out a card. When
 * the card reaches the hover point it waits for a tap, flies to its slot, and its arrival there
 * sends out the next. _currentIndex picks both the item and the slot, while _waitingForTap and
 * _isBusy keep taps out of the flights.
 */
#include "missions/chest/CardRevealSystem.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Delay.h"
#include "framework/run/Is.h"
#include "missions/chest/TreasureChestAnimator.h"
#include "platform/Log.h"
#include "progress/items/SO_Chest.h"
#include "progress/rewards/RewardCardHandler.h"
#include "progress/rewards/SO_RewardsManager.h"

namespace zelmar {
namespace {

constexpr float kHoverScale = 1.5f;
constexpr float kCountSeconds = 1;
constexpr float kPunchSeconds = 0.3f;
// Divided by kPunchSeconds where it is used: 5 / 0.3 gives 16.7, cut to 16 a second.
constexpr int kPunchSwings = 5;
constexpr Vec3 kPunch{0.2f, 0.2f, 0};
constexpr Vec3 kSlotSway{2.5f, -2.5f, 0};
constexpr float kSlotSwaySeconds = 2;
constexpr float kCloseDelaySeconds = 1;

bool TappedThisFrame() {
  const Pointer* pointer = Input::Get().PrimaryPointer();
  // Having no pointer counts as no tap.
  return pointer && pointer->pressed;
}

}  // namespace

void CardRevealSystem::ClsCardSlot::Describe(TypeInfo<ClsCardSlot>& type) {
  type.Field("SlotRT", &ClsCardSlot::SlotRT).Field("Bg", &ClsCardSlot::Bg);
}

void CardRevealSystem::Describe(TypeInfo<CardRevealSystem>& type) {
  type.Field("_soRewardsManager", &CardRevealSystem::_soRewardsManager)
      .Field("_relevantGos", &CardRevealSystem::_relevantGos)
      .Field("_btnOpenChestGo", &CardRevealSystem::_btnOpenChestGo)
      .Field("_btnCloseChestGo", &CardRevealSystem::_btnCloseChestGo)
      .Field("_onEnable", &CardRevealSystem::_onEnable)
      .Field("_onDisable", &CardRevealSystem::_onDisable)
      .Field("_soChest", &CardRevealSystem::_soChest)
      .Field("_cardTemplate", &CardRevealSystem::_cardTemplate)
      .Field("spawnPoint", &CardRevealSystem::spawnPoint)
      .Field("hoverPoint", &CardRevealSystem::hoverPoint)
      .Field("moveDuration", &CardRevealSystem::moveDuration)
      .Field("rotateDuration", &CardRevealSystem::rotateDuration)
      .Field("hoverAmplitude", &CardRevealSystem::hoverAmplitude)
      .Field("hoverSpeed", &CardRevealSystem::hoverSpeed)
      .Field("_cardSlots", &CardRevealSystem::_cardSlots)
      .Field("inputBlocker", &CardRevealSystem::inputBlocker)
      .Field("_txtCardsRemaining", &CardRevealSystem::_txtCardsRemaining)
      .Field("_treasureChestAnimator", &CardRevealSystem::_treasureChestAnimator)
      .ReadOnly("IsChestLanded", &CardRevealSystem::IsChestLanded)
      .ReadOnly("IsChestOpened", &CardRevealSystem::IsChestOpened)
      .ReadOnly("CurrentIndex", &CardRevealSystem::CurrentIndex)
      .Operation("Activate", &CardRevealSystem::Activate)
      .Operation("ResetChest", &CardRevealSystem::ResetChest)
      .Operation("OpenChest", &CardRevealSystem::OpenChest)
      .Operation("OnChestOpenButtonPressed", &CardRevealSystem::OnChestOpenButtonPressed)
      .Operation("DeactiveLootBox", &CardRevealSystem::DeactiveLootBox)
      .Operation("ChestLanded", &CardRevealSystem::ChestLanded)
      .Operation("ChestOpened", &CardRevealSystem::ChestOpened);
}

void CardRevealSystem::Activate(Ref<SO_Chest> chest, bool on) {
  if (chest) {
    // Leaves before anything is changed, whichever way on points.
    if (chest->IsCollected()) return;
    _soChest = chest;
  }
  ResetChest();
  for (const ClsGoToHandle& entry : _relevantGos) {
    // Activate is the state wanted while the chest is shown, and closing applies the opposite. An
    // entry with Activate false is hidden when the chest comes and shown again when it goes.
    // Entries with IsOn false are left alone.
    if (entry.IsOn) entry.Go->SetActive(on ? entry.Activate : !entry.Activate);
  }
  (on ? _onEnable : _onDisable).InvokeGuarded();

  if (_soChest && !_soChest->_items.empty()) {
    _totalCardsCount = _soChest->_items.Count();
    ShowRemaining(_totalCardsCount);
  } else if (Is::DebugBuild()) {
    LogError("❌ SO_Chest is null or has no items assigned.");
  }
}

void CardRevealSystem::ResetChest() {
  // Taps are refused from here until ChestLanded, though _waitingForTap is already true.
  _isChestLanded = false;
  _isChestOpened = false;
  _waitingForTap = true;
  _isBusy = false;
  if (_btnOpenChestGo) _btnOpenChestGo->SetActive(false);
  if (_btnCloseChestGo) _btnCloseChestGo->SetActive(false);
}

// Called by TreasureChestAnimator when its drop ends; OnFrame ignores taps until then.
void CardRevealSystem::ChestLanded() {
  _isChestLanded = true;
  if (_btnOpenChestGo) _btnOpenChestGo->SetActive(true);
  if (_btnCloseChestGo) _btnCloseChestGo->SetActive(false);
}

void CardRevealSystem::OnFrame() {
  if (!_waitingForTap || _isBusy || !_isChestLanded || !TappedThisFrame()) return;
  if (_isChestOpened) {
    CollectCurrentCard();
  } else {
    OpenChest();
  }
}

void CardRevealSystem::OpenChest() {
  // The open button and OnFrame may both call this for one tap. The first call sets _isBusy as it
  // sends out a card, so the second stops here.
  if (_isChestOpened || !_waitingForTap || _isBusy) return;
  // The lid reports back through ChestOpened within this call, so the next tap collects the card
  // instead of opening again.
  if (_treasureChestAnimator) _treasureChestAnimator->OpenLid();
  ShowNextCard();
}

// Sends out the card at _currentIndex, or only logs when the items or the slots have run out. The
// card counts as the last when either list ends with it: with 3 items and 4 slots that is index 2.
void CardRevealSystem::ShowNextCard() {
  const int i = _currentIndex;
  if (i >= _totalCardsCount || i >= _cardSlots.Count()) {
    return LogInfo("✅ All cards shown or setup mismatch. {} {} {}", i, _totalCardsCount, _cardSlots.Count());
  }
  // The last card is granted along with the chest, so that leaving during its flight loses neither.
  const bool last = i == _totalCardsCount - 1 || i == _cardSlots.Count() - 1;
  // Holds taps back until OnCardArrived, as _waitingForTap is still true when the first card
  // leaves.
  _isBusy = true;
  BlockInput(true);
  _curSoRewardCard = _soChest->_items[i].SoItem.As<SO_RewardCard>();
  if (last) {
    _soChest->Collect();
    GrantCurrentCard();
    if (_btnOpenChestGo) _btnOpenChestGo->SetActive(false);
    if (_btnCloseChestGo) _btnCloseChestGo->SetActive(true);
  }

  _rtCurrentCard = Instantiate(_cardTemplate, spawnPoint->Position(), Quat(), spawnPoint->Parent());
  _rtCurrentCard->SetLocalRotation(Quat());
  _rtCurrentCard->SetLocalScale(Vec3(1));
  // The background comes from the slot the card will end in. Without a handler or a reward card,
  // the template's own face stays.
  if (const Ref<RewardCardHandler> face = _rtCurrentCard->GetComponent<RewardCardHandler>();
      face && _curSoRewardCard) {
    face->SetupCard(_curSoRewardCard, _cardSlots[i].Bg);
  }

  TweenSequence& flight = MakeSequence(_rtCurrentCard);
  // The three tweens run together, so the longer of moveDuration and rotateDuration decides when
  // the card can be tapped.
  flight.With(TweenPosition(_rtCurrentCard, hoverPoint->Position(), moveDuration).Eased(Ease::OutCubic))
      .With(TweenRotation(_rtCurrentCard, Vec3(0), rotateDuration, Space::Local).Eased(Ease::InOutBack))
      .With(TweenScale(_rtCurrentCard, Vec3(kHoverScale), moveDuration).Eased(Ease::OutBack))
      .OnComplete({this, [this, last] { OnCardArrived(last); }});
}

void CardRevealSystem::OnCardArrived(bool granted) {
  _waitingForTap = true;
  _isBusy = false;
  BlockInput(false);
  // The card now hovering is no longer counted: with 3 items the label goes from 03 to 02 when the
  // first arrives, and to 00 at the last.
  ShowRemaining(_totalCardsCount - _currentIndex - 1);
  // The last card was already granted in ShowNextCard; granting it here again would pay it twice.
  if (!granted) GrantCurrentCard();

  // Read after the flight, so that the hovering swings about the place the card has reached.
  m_HoverBase = UiRect::Of(*_rtCurrentCard).AnchoredPosition();
  m_Hovering = true;

  const Ref<RewardCardHandler> face = _rtCurrentCard->GetComponent<RewardCardHandler>();
  if (!face || !face->_txtRewardAmount) return;
  const Ref<Text> amount = face->_txtRewardAmount;
  const int count = _soChest->_items[_currentIndex].Count;
  // The number is cut to a whole one at each step, so 99.7 still shows as 99 on the way up.
  TweenNumber(amount, 0, static_cast<float>(count), kCountSeconds,
              [amount](float shown) { amount->SetText(std::to_string(static_cast<int>(shown))); })
      .Eased(Ease::OutCubic)
      .OnComplete({this, [amount] {
                     SceneObject& label = amount->Owner();
                     // The punch starts from full size, whatever scale the label had before.
                     label.SetLocalScale(Vec3(1));
                     TweenPunch(Ref<SceneObject>(label), "scale", kPunch, kPunchSeconds,
                                static_cast<int>(kPunchSwings / kPunchSeconds));
                   }});
}

// Must run before OnCardInSlot moves _currentIndex on, or the next entry would be paid instead.
void CardRevealSystem::GrantCurrentCard() const {
  const SO_Chest::ClsItem& entry = _soChest->_items[_currentIndex];
  if (entry.SoItem) entry.SoItem->Collect(entry.Count);
}

void CardRevealSystem::CollectCurrentCard() {
  if (!_rtCurrentCard) return;
  _waitingForTap = false;
  _isBusy = true;
  BlockInput(true);
  // OnLateFrame would otherwise go on writing the position and fight the landing tween.
  m_Hovering = false;

  const Ref<SceneObject> slot = _cardSlots[_currentIndex].SlotRT;
  // Keeping the world pose stops the card from jumping as it changes parent in mid-view.
  _rtCurrentCard->SetParent(slot->Parent(), KeepPose::World);
  TweenSequence& landing = MakeSequence(_rtCurrentCard);
  landing.With(TweenScale(_rtCurrentCard, Vec3(1), moveDuration).Eased(Ease::InOutQuad))
      .With(TweenPosition(_rtCurrentCard, slot->Position(), moveDuration).Eased(Ease::OutCubic))
      .OnComplete({this, &CardRevealSystem::OnCardInSlot});
}

void CardRevealSystem::OnCardInSlot() {
  const Ref<SceneObject> slot = _cardSlots[_currentIndex].SlotRT;
  // Now the card belongs to the slot itself, and its local pose is cleared so that it sits exactly
  // on it.
  _rtCurrentCard->SetParent(slot, KeepPose::Local);
  _rtCurrentCard->SetLocalPosition(Vec3(0));
  _rtCurrentCard->SetLocalRotation(Quat());
  _rtCurrentCard->SetLocalScale(Vec3(1));
  UiRect::Of(*_rtCurrentCard).SetAnchoredPosition(Vec2(0));
  TweenRotation(_rtCurrentCard, kSlotSway, kSlotSwaySeconds, Space::Local)
      .Eased(Ease::InOutSine)
      .Looped(kEndless, Loop::BackAndForth);
  // Cleared before ShowNextCard, which sets it again if another card leaves. After the last card
  // it stays clear, but _waitingForTap is still false, so further taps do nothing.
  _isBusy = false;
  ++_currentIndex;
  BlockInput(false);
  ShowNextCard();
}

void CardRevealSystem::OnLateFrame() {
  if (!m_Hovering) return;
  if (!_rtCurrentCard) {
    m_Hovering = false;
    return;
  }
  // With the defaults the card moves 10 units up and down, one round taking about 6.3 seconds.
  // Adding to the stored base keeps it from drifting.
  const float rise = hoverAmplitude * std::sin(Time::Now() * hoverSpeed);
  UiRect::Of(*_rtCurrentCard).SetAnchoredPosition(m_HoverBase + Vec2(0, rise));
}

void CardRevealSystem::DeactiveLootBox() {
  // No chest is passed because Activate turns back on a collected one, and the chest is collected
  // by the time its last card is out.
  Delay::Method_Realtime_Tocsa({this, [this] { Activate({}, false); }}, kCloseDelaySeconds);
}

void CardRevealSystem::ShowRemaining(int count) {
  // Pads to two digits: 3 is shown as 03, and 12 as 12.
  if (_txtCardsRemaining) _txtCardsRemaining->SetText(fmt::format("ITEMS REMAINING: {:02}", count));
}

// Shows the blocker and lets it catch touches meant for the controls. TappedThisFrame asks Input
// directly, so it is _isBusy that holds back the taps read in OnFrame.
void CardRevealSystem::BlockInput(bool state) {
  if (!inputBlocker) return;
  inputBlocker->blocksTouches = state;
  inputBlocker->interactable = !state;
  inputBlocker->alpha = state ? 1 : 0;
}

}  // namespace zelmar
