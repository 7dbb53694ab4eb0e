/*
 * Checks two menu widgets in small scenes built from data. The button test first colours a button
 * that has no item, then gives it a locked crate and compares the border and the three texts. The
 * banner test flips one panel between two stored positions.
 */
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/items/BtnItem.h"
#include "progress/items/SO_Item.h"
#include "progress/widgets/AdBasedRTHandler.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using ItemButton = EngineTest;

TEST_F(ItemButton, TakesItsColoursFromTheStateOfItsItem) {
  WriteData("assets/test_item",
            R"(return SO_Item "Crate" { _name = "CRATE", _price = 250, _state = "Locked" })");
  LoadScene(R"(return object "Button" {
    UiRect {}, Image {},
    BtnItem { _clsUi = {
      Images = { Border = "Border" }, Texts = { Title = "Title", Index = "Index", Price = "Price" },
      StatesUi = { { BorderColor = "#FF0000" }, { BorderColor = "#00FF00" }, { BorderColor = "#0000FF" } },
    } },
    object "Border" { UiRect {}, Image {} },
    object "Title" { UiRect {}, Text {} }, object "Index" { UiRect {}, Text {} }, object "Price" { UiRect {}, Text {} },
  })");
  const Ref<BtnItem> button = Find<BtnItem>("Button");
  const auto border = [] { return Find<Image>("Border")->GetColor(); };
  button->SetAsSelected(false);
  // Without an item the plain colour is the second StatesUi entry, green.
  EXPECT_EQ(border(), (Color{0, 1, 0, 1}));

  button->SetupItem(Assets::Load<SO_Item>("Crate"), 7);
  // SetupItem also renames the button's object to the item's _name, so from here on lookups start
  // at "CRATE" instead of "Button".
  EXPECT_EQ(Find<Text>("CRATE/Price")->GetText(), "250 $");
  // The index is padded to two digits: 7 is shown as 07.
  EXPECT_EQ(Find<Text>("CRATE/Index")->GetText(), "07");
  EXPECT_EQ(Find<Text>("CRATE/Title")->GetText(), "CRATE");
  button->SetAsSelected(false);
  // The locked crate takes the first entry, red, while selecting it gives the third, blue, in
  // spite of the lock.
  EXPECT_EQ(border(), (Color{1, 0, 0, 1}));
  button->SetAsSelected(true);
  EXPECT_EQ(border(), (Color{0, 0, 1, 1}));
}

TEST_F(ItemButton, AnElementTakesTheLayoutForTheBanner) {
  LoadScene(R"(return require("kit/ui").screen "Screen" { object "Panel" {
    UiRect { size = 100 },
    AdBasedRTHandler { _rtTarget = ".", _rtNoAd = { localPosition = { 0, 10, 0 } },
                       _rtWithAd = { localPosition = { 0, 90, 0 } } },
  } })");
  const Ref<AdBasedRTHandler> handler = Find<AdBasedRTHandler>("Panel");
  // The order goes up to 90 and back to 10, so the second step fails if switching off does
  // nothing.
  for (const auto& [on, height] : {std::pair(true, 90.0f), std::pair(false, 10.0f)}) {
    handler->ToggleRTLayout(on);
    EXPECT_FLOAT_EQ(FindObject("Panel")->LocalPosition().y, height) << on;
  }
}

}  // namespace
}  // namespace zelmar
