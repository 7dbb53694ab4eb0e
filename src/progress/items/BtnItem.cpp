/*
 * Draws an item on a button and switches the button between the looks of its states. SetupItem
 * stores the item and copies its texts and pictures into whichever UI parts are wired; parts left
 * empty are skipped. SetupState and SetAsSelected then choose colours and overlay groups from
 * StatesUi, which is indexed by the numeric value of ItemState. Neither of them changes the item's
 * own state, which goes through SetupSoItemState. Clicks are routed to one callback or event asset
 * at a time.
 */
#include "progress/items/BtnItem.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "progress/items/SO_Item.h"

namespace zelmar {
namespace {

constexpr int kSelected = static_cast<int>(ItemState::Selected);

// A missing picture leaves the one already on the image, so an item without, say, an icon keeps
// the button's existing one.
void SetPicture(const Ref<Image>& image, const Ref<Texture>& picture) {
  if (image && picture) image->SetPicture(picture);
}

void Show(const Ref<CanvasGroup>& group, bool shown, bool interactable) {
  if (group) StaticMethods::ToggleCanvasGroup(group, shown, interactable);
}

}  // namespace

void BtnItem::ClsUi::ClsImages::Describe(TypeInfo<ClsImages>& type) {
  type.Field("Bg", &ClsImages::Bg)
      .Field("Fg", &ClsImages::Fg)
      .Field("BgOverlay", &ClsImages::BgOverlay)
      .Field("Border", &ClsImages::Border)
      .Field("Item", &ClsImages::Item)
      .Field("ItemShadow", &ClsImages::ItemShadow)
      .Field("Icon", &ClsImages::Icon);
}

void BtnItem::ClsUi::ClsStateUI::Describe(TypeInfo<ClsStateUI>& type) {
  type.Field("StateName", &ClsStateUI::StateName)
      .Field("BorderColor", &ClsStateUI::BorderColor)
      .Field("BgOverlayColor", &ClsStateUI::BgOverlayColor)
      .Field("Cg", &ClsStateUI::Cg);
}

void BtnItem::ClsUi::ClsTexts::Describe(TypeInfo<ClsTexts>& type) {
  type.Field("Title", &ClsTexts::Title)
      .Field("Index", &ClsTexts::Index)
      .Field("Price", &ClsTexts::Price)
      .Field("Progress", &ClsTexts::Progress);
}

void BtnItem::ClsUi::Describe(TypeInfo<ClsUi>& type) {
  type.Field("Images", &ClsUi::Images)
      .Field("StatesUi", &ClsUi::StatesUi)
      .Field("Texts", &ClsUi::Texts)
      .Field("Stars", &ClsUi::Stars)
      .Field("StarOff", &ClsUi::StarOff)
      .Field("StarOn", &ClsUi::StarOn)
      .Field("CgProgress", &ClsUi::CgProgress);
}

// SetupBtnDynamicInput has two overloads, so its name alone is ambiguous here; the cast picks the
// one that takes an event asset.
void BtnItem::Describe(TypeInfo<BtnItem>& type) {
  type.Base<Btn>()
      .Field("_clsUi", &BtnItem::_clsUi)
      .ReadOnly("clsUi", &BtnItem::clsUi)
      .Field("_soItem", &BtnItem::_soItem)
      .Operation("SetupSoItem", &BtnItem::SetupSoItem)
      .Operation("SetupItem", &BtnItem::SetupItem)
      .Operation("SetupStars", &BtnItem::SetupStars)
      .Operation("SetupState", &BtnItem::SetupState)
      .Operation("SetAsSelected", &BtnItem::SetAsSelected)
      .Operation("SetupSoItemState", &BtnItem::SetupSoItemState)
      .Operation("SetItemSprite", &BtnItem::SetItemSprite)
      .Operation("SetItemShadowSprite", &BtnItem::SetItemShadowSprite)
      .Operation("SetupProgress", &BtnItem::SetupProgress)
      .Operation("SetupBtnDynamicInput",
                 static_cast<void (BtnItem::*)(Ref<SO_Event>)>(&BtnItem::SetupBtnDynamicInput))
      .Operation("FillReferences", &BtnItem::FillReferences)
      .Operation("SetupInitialState", &BtnItem::SetupInitialState);
}

void BtnItem::SetupItem(Ref<SO_Item> item, int itemIndex) {
  if (item) _soItem = item;
  // Reached with no item only when none was given now or earlier; the button then stays as
  // designed.
  if (!_soItem) return;
  const SO_Item& shown = *_soItem;
  const ClsUi::ClsTexts& texts = _clsUi.Texts;
  if (texts.Title) texts.Title->SetText(shown.Title());
  // Padded to two digits: 3 reads "03", while 12 and 100 keep their own length.
  if (texts.Index) texts.Index->SetText(fmt::format("{:02}", itemIndex));
  if (texts.Price) texts.Price->SetText(fmt::format("{} $", shown._price));
  // A starting value, which SetupProgress replaces. Calling SetupItem again resets it, so progress
  // has to be set afterwards.
  if (texts.Progress) texts.Progress->SetText("0 %");
  const ClsUi::ClsImages& images = _clsUi.Images;
  SetPicture(images.Bg, shown._clsSprites.Bg);
  SetPicture(images.Fg, shown._clsSprites.Fg);
  SetPicture(images.Item, shown._clsSprites.Item);
  SetPicture(images.ItemShadow, shown._clsSprites.ItemShadow);
  SetPicture(images.Icon, shown._clsSprites.Icon);
  Owner().SetName(shown.Title());
  // Lights the first star only; a caller with another rating must call SetupStars after this.
  SetupStars(1);
}

// With 2 of 3 stars, indexes 0 and 1 are lit and 2 is not. Zero or less turns them all off, and a
// number above the count lights them all.
void BtnItem::SetupStars(int onValues) {
  for (int i = 0; i < _clsUi.Stars.Count(); ++i) {
    if (_clsUi.Stars[i]) _clsUi.Stars[i]->SetPicture(i < onValues ? _clsUi.StarOn : _clsUi.StarOff);
  }
}

void BtnItem::ApplyColours(int state) {
  // A state without an entry in StatesUi keeps the colours already shown.
  if (!_clsUi.StatesUi.HasIndex(state)) return;
  const ClsUi::ClsStateUI& look = _clsUi.StatesUi[state];
  if (_clsUi.Images.Border) _clsUi.Images.Border->SetColor(look.BorderColor);
  if (_clsUi.Images.BgOverlay) _clsUi.Images.BgOverlay->SetColor(look.BgOverlayColor);
}

void BtnItem::SetupState(ItemState state) {
  const int index = static_cast<int>(state);
  ApplyColours(index);
  // All groups are hidden before the chosen one is shown. In the other order, a group shared by
  // two states could be hidden again by the later entry.
  for (const ClsUi::ClsStateUI& look : _clsUi.StatesUi) Show(look.Cg, false, false);
  if (_clsUi.StatesUi.HasIndex(index)) Show(_clsUi.StatesUi[index].Cg, true, true);
  // Progress is visible in every state but ComingSoon, and never takes input.
  Show(_clsUi.CgProgress, state != ItemState::ComingSoon, false);
}

// Changes the colours and the Selected group only; the groups of other states stay as SetupState
// left them.
void BtnItem::SetAsSelected(bool isSelected) {
  int colours = kSelected;
  // A deselected button goes back to look 0 if its item is locked, and to look 1 for any other
  // state or when it has no item.
  if (!isSelected) colours = !_soItem ? 1 : _soItem->_state == ItemState::Locked ? 0 : 1;
  ApplyColours(colours);
  if (_clsUi.StatesUi.HasIndex(kSelected)) Show(_clsUi.StatesUi[kSelected].Cg, isSelected, isSelected);
}

void BtnItem::SetupSoItemState(ItemState state) {
  if (_soItem) _soItem->SetState(state);
}

void BtnItem::SetupBtnDynamicInput(std::function<void()> callback) {
  // Clearing first means that setting up a reused button again does not stack callbacks. It also
  // drops listeners that others have added to this click.
  onClick.RemoveAllListeners();
  onClick += callback;
}

void BtnItem::SetupBtnDynamicInput(Ref<SO_Event> callback) {
  SetupBtnDynamicInput([callback] {
    // The event is checked at click time, so a button set up without one simply does nothing when
    // clicked.
    if (callback) callback->TriggerEvent();
  });
}

void BtnItem::SetItemSprite(Ref<Texture> sprite) { SetPicture(_clsUi.Images.Item, sprite); }

void BtnItem::SetItemShadowSprite(Ref<Texture> sprite) { SetPicture(_clsUi.Images.ItemShadow, sprite); }

void BtnItem::SetupProgress(const std::string& text) {
  if (_clsUi.Texts.Progress) _clsUi.Texts.Progress->SetText(text);
}

}  // namespace zelmar
