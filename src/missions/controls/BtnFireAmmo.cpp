/*
 * Fills in the face of an item button: number, price, progress, stars and pictures. SetupItem sets
 * the starting look, and the other setters then change single parts of it. They write through two
 * helpers that skip labels and images left unset, so a layout may leave some out. A click reaches
 * the given action through the _onClick event that Btn raises.
 */
#include "missions/controls/BtnFireAmmo.h"

#include <fmt/format.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/items/SO_Item.h"

namespace zelmar {
namespace {

void Write(Ref<Text> label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// An unset picture leaves the current one in place, so passing none doesn't clear the image.
void Show(Ref<Image> image, Ref<Texture> picture) {
  if (image && picture) image->SetPicture(picture);
}

}  // namespace

void BtnFireAmmo::ClsImages::Describe(TypeInfo<ClsImages>& type) {
  type.Field("Bg", &ClsImages::Bg)
      .Field("Fg", &ClsImages::Fg)
      .Field("BgOverlay", &ClsImages::BgOverlay)
      .Field("Border", &ClsImages::Border)
      .Field("Item", &ClsImages::Item)
      .Field("ItemShadow", &ClsImages::ItemShadow);
}

void BtnFireAmmo::ClsStateUi::Describe(TypeInfo<ClsStateUi>& type) {
  type.Field("StateName", &ClsStateUi::StateName)
      .Field("BorderColor", &ClsStateUi::BorderColor)
      .Field("BgOverlayColor", &ClsStateUi::BgOverlayColor)
      .Field("Cg", &ClsStateUi::Cg);
}

void BtnFireAmmo::ClsTexts::Describe(TypeInfo<ClsTexts>& type) {
  type.Field("Title", &ClsTexts::Title)
      .Field("Index", &ClsTexts::Index)
      .Field("Price", &ClsTexts::Price)
      .Field("Progress", &ClsTexts::Progress);
}

void BtnFireAmmo::ClsUi::Describe(TypeInfo<ClsUi>& type) {
  type.Field("Images", &ClsUi::Images)
      .Field("StatesUi", &ClsUi::StatesUi)
      .Field("Texts", &ClsUi::Texts)
      .Field("Stars", &ClsUi::Stars)
      .Field("StarOff", &ClsUi::StarOff)
      .Field("StarOn", &ClsUi::StarOn)
      .Field("CgProgress", &ClsUi::CgProgress);
}

void BtnFireAmmo::Describe(TypeInfo<BtnFireAmmo>& type) {
  type.Base<Btn>()
      .Field("_clsUi", &BtnFireAmmo::_clsUi)
      .Field("_soItem", &BtnFireAmmo::_soItem)
      .Operation("SetupItem", &BtnFireAmmo::SetupItem)
      .Operation("SetupStars", &BtnFireAmmo::SetupStars)
      .Operation("SetupProgress", &BtnFireAmmo::SetupProgress)
      .Operation("SetItemSprite", &BtnFireAmmo::SetItemSprite)
      .Operation("SetItemShadowSprite", &BtnFireAmmo::SetItemShadowSprite)
      .Operation("SetupSoItem", &BtnFireAmmo::SetupSoItem)
      .Operation("SetAsSelected", &BtnFireAmmo::SetAsSelected)
      .Operation("SetupInitialState", &BtnFireAmmo::SetupInitialState)
      .Operation("FillReferences", &BtnFireAmmo::FillReferences);
}

void BtnFireAmmo::SetupItem(Ref<SO_Item> item, int index) {
  // Without an item the one set earlier stays, and its price is written again.
  if (item) _soItem = item;
  // Padded to two digits, so 3 becomes 03; this is written even when there is no item.
  Write(_clsUi.Texts.Index, fmt::format("{:02}", index));
  if (_soItem) Write(_clsUi.Texts.Price, fmt::format("{} $", _soItem->_price));
  // Progress and stars go back to their starting values, so a caller must set its own after
  // SetupItem.
  SetupProgress("0 %");
  SetupStars(1);
}

// Lights the first count stars: with 3 stars and a count of 2, indexes 0 and 1 are on and 2 is
// off. Zero or less turns them all off, and a count beyond the list lights them all.
void BtnFireAmmo::SetupStars(int count) {
  for (int i = 0; i < _clsUi.Stars.Count(); ++i)
    Show(_clsUi.Stars[i], i < count ? _clsUi.StarOn : _clsUi.StarOff);
}

// The text is shown as given, so the caller adds the percent sign.
void BtnFireAmmo::SetupProgress(std::string text) { Write(_clsUi.Texts.Progress, std::move(text)); }
void BtnFireAmmo::SetItemSprite(Ref<Texture> sprite) { Show(_clsUi.Images.Item, sprite); }
void BtnFireAmmo::SetItemShadowSprite(Ref<Texture> sprite) { Show(_clsUi.Images.ItemShadow, sprite); }

void BtnFireAmmo::SetupBtnDynamicInput(Callback<> action) {
  // Drops whatever the event held, so a button set up again runs just the new action. The base
  // button's own onClick is not touched.
  _onClick = {};
  _onClick += std::move(action);
}

}  // namespace zelmar
