/*
 * Draws one daily reward card and turns a tap on it into a claim. SetData fills the card from the
 * window's entry and then shows it as collected or in one of three other looks. The static
 * selectedItem is shared by all cards and tells the window which card its claim button acts on. A
 * claim runs from OnClickThis to the window, which stores the claimed flag and calls back into
 * Collect.
 */
#include "progress/tolvane/DailyRewardItem.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "progress/items/SO_Item.h"
#include "progress/rewards/SO_RewardsManager.h"

namespace zelmar {
namespace {

constexpr float kCollectedAlpha = 0.7f;

// A card may lack any of its images, so a missing one is passed over. The picture is set only when
// it differs, the colour each time.
void SetLook(const Ref<Image>& image, const DailyRewardItem::ClsState& look) {
  if (!image) return;
  if (image->Picture() != look.TgtSprite) image->SetPicture(look.TgtSprite);
  image->SetColor(look.TgtColor);
}

}  // namespace

void DailyRewardItem::ClsImages::Describe(TypeInfo<ClsImages>& type) {
  type.Field("Icon", &ClsImages::Icon).Field("MainBg", &ClsImages::MainBg).Field("DayBg", &ClsImages::DayBg);
}

void DailyRewardItem::ClsTexts::Describe(TypeInfo<ClsTexts>& type) {
  type.Field("Name", &ClsTexts::Name).Field("Count", &ClsTexts::Count).Field("Day", &ClsTexts::Day);
}

void DailyRewardItem::ClsItem::Describe(TypeInfo<ClsItem>& type) {
  type.Field("SoItem", &ClsItem::SoItem).Field("Count", &ClsItem::Count);
}

void DailyRewardItem::ClsState::Describe(TypeInfo<ClsState>& type) {
  type.Field("TgtSprite", &ClsState::TgtSprite).Field("TgtColor", &ClsState::TgtColor);
}

void DailyRewardItem::ClsBtnStates::Describe(TypeInfo<ClsBtnStates>& type) {
  type.Field("Normal", &ClsBtnStates::Normal)
      .Field("Unlocked", &ClsBtnStates::Unlocked)
      .Field("Selected", &ClsBtnStates::Selected)
      .Field("Collected", &ClsBtnStates::Collected);
}

void DailyRewardItem::ClsCanvasGroups::Describe(TypeInfo<ClsCanvasGroups>& type) {
  type.Field("DailyRewardItem", &ClsCanvasGroups::DailyRewardItem)
      .Field("GreenPnl", &ClsCanvasGroups::GreenPnl)
      .Field("Glow", &ClsCanvasGroups::Glow)
      .Field("TickMark", &ClsCanvasGroups::TickMark);
}

void DailyRewardItem::Describe(TypeInfo<DailyRewardItem>& type) {
  type.Field("_images", &DailyRewardItem::_images)
      .Field("_texts", &DailyRewardItem::_texts)
      .Field("_soRewardsManager", &DailyRewardItem::_soRewardsManager)
      .Field("_soItems", &DailyRewardItem::_soItems)
      .Field("_pnlStates", &DailyRewardItem::_pnlStates)
      .Field("_btnStates", &DailyRewardItem::_btnStates)
      .Field("_canvasGroups", &DailyRewardItem::_canvasGroups)
      .Field("day", &DailyRewardItem::day)
      .Field("_onCollected", &DailyRewardItem::_onCollected)
      .Operation("OnClickThis", &DailyRewardItem::OnClickThis)
      .Operation("SetSelected", &DailyRewardItem::SetSelected)
      .Operation("RewardCollected", &DailyRewardItem::RewardCollected)
      .Operation("GetDay", &DailyRewardItem::GetDay);
}

Ref<DailyRewardsWindow> DailyRewardItem::Window() const {
  // Searched for at each call and not kept. The result can be null, which OnClickThis checks.
  return Owner().GetComponentInParents<DailyRewardsWindow>();
}

void DailyRewardItem::SetData(const DailyRewardsWindow::RewardData& reward) {
  if (_texts.Name) _texts.Name->SetText(reward.Name);
  if (_images.Icon) _images.Icon->SetPicture(reward.icon);
  if (_texts.Count) _texts.Count->SetText(std::to_string(reward.count));
  // Has to be set before IsClaimed and IsReady are asked, since both read it. Otherwise a card
  // that is filled again would answer for its former day.
  day = reward.day;
  if (_texts.Day) _texts.Day->SetText(fmt::format("Day {}", day));
  ExtensionMethods::DebugLog(*this, "DailyRewardsWindow. SetData()", Colors::Grey);

  // A claimed card stops here, so it is not taken as selectedItem, and its day label is replaced
  // by the collected text.
  if (IsClaimed()) return RewardCollected();
  if (_canvasGroups.DailyRewardItem) {
    // Undoes the dimming and locking of RewardCollected, in case the card showed a claimed day
    // before.
    _canvasGroups.DailyRewardItem->alpha = 1;
    _canvasGroups.DailyRewardItem->interactable = true;
  }
  // The look is settled before selectedItem may change below. As each ready card takes the
  // selection in turn, the last one filled keeps it: if days 1, 2 and 3 are all ready, it ends on
  // day 3.
  SetupState(selectedItem == this);
  ShowTick(false);
  // Taken for CLAIM without the selected look, which only a tap gives.
  if (IsReady()) selectedItem = this;
}

// Selected wins over unlocked, and unlocked over normal. The collected look is not chosen here but
// set by RewardCollected. The green panel follows unlocked alone, so a selected card whose day has
// not come glows without it.
void DailyRewardItem::SetupState(bool selected) {
  const bool unlocked = IsReady() && !IsClaimed();
  const auto pick = [&](const ClsBtnStates& states) -> const ClsState& {
    return selected ? states.Selected : unlocked ? states.Unlocked : states.Normal;
  };
  SetLook(_images.MainBg, pick(_pnlStates));
  SetLook(_images.DayBg, pick(_btnStates));
  if (_canvasGroups.Glow) _canvasGroups.Glow->alpha = selected ? 1.0f : 0.0f;
  if (_canvasGroups.GreenPnl) _canvasGroups.GreenPnl->alpha = unlocked ? 1.0f : 0.0f;
}

void DailyRewardItem::SetSelected(bool isTrue) {
  // The former card loses its look while selectedItem still points to it. With isTrue false the
  // card changes only its look and stays selectedItem. OnClickThis relies on that: a ready card
  // already taken by SetData passes false, yet the claim that follows must still find it.
  if (selectedItem && selectedItem != this) selectedItem->SetupState(false);
  SetupState(isTrue);
  if (isTrue) selectedItem = this;
}

// Changes only what is shown and grants nothing, so it can run at each refresh of a claimed card.
void DailyRewardItem::RewardCollected() {
  SetLook(_images.MainBg, _pnlStates.Collected);
  if (_texts.Day) _texts.Day->SetText("Collected");
  if (_canvasGroups.DailyRewardItem) {
    _canvasGroups.DailyRewardItem->alpha = kCollectedAlpha;
    _canvasGroups.DailyRewardItem->interactable = false;
  }
  if (_canvasGroups.Glow) _canvasGroups.Glow->alpha = 0;
  if (_canvasGroups.GreenPnl) _canvasGroups.GreenPnl->alpha = 0;
  ShowTick(true);
}

void DailyRewardItem::ShowTick(bool shown) {
  if (!_canvasGroups.TickMark) return;
  _canvasGroups.TickMark->alpha = shown ? 1.0f : 0.0f;
  _canvasGroups.TickMark->interactable = shown;
}

void DailyRewardItem::Collect() {
  for (const ClsItem& entry : _soItems) {
    // An entry without an item is passed over, and the others are still granted.
    if (entry.SoItem) entry.SoItem->Collect(entry.Count);
  }
  _onCollected.InvokeGuarded();
  RewardCollected();
}

void DailyRewardItem::OnClickThis() {
  if (IsClaimed()) return;
  // Has to come before the claim, because the window claims selectedItem and not the card that was
  // tapped.
  SetSelected(selectedItem != this);
  const Ref<DailyRewardsWindow> window = Window();
  if (!window) return;
  if (IsReady()) window->OnClickClaimButton();
  // Runs for a card that is not ready too: a tap selects it, and the claim button then goes off.
  window->RefreshClaimButton();
}

}  // namespace zelmar
