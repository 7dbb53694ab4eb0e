/*
 * Shows the jets in the hangar and sells them and their skins. JetHandlers is the centre: it sets
 * counter, the index of the shown jet, which other methods read for its price and data. An owned
 * jet becomes the active one as soon as it is shown; an unowned one is only previewed with its
 * price. Temp::SelectedPurchaseItemType says whether the buy button means a jet or a skin, so it
 * is set before the buttons are refreshed.
 */
#include <fmt/core.h>

#include "engine/animation/AnimationSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "flight/display/SelectPlayerFighters.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "progress/hangar/MenuManager.h"
#include "progress/hangar/jets/SkinsHandler.h"
#include "progress/items/SO_Jet.h"
#include "services/analytics/Analytics.h"

namespace zelmar {
namespace {

using Enums::PurchaseItemTypes;

constexpr int kMetresPerKilometre = 1000;

// The maximum goes in before the value moves, so the bar is measured on the right scale: 1250 of a
// full 2500 ends halfway on a bar that starts at 0.
void FillBar(Slider& bar, float full, int value, float seconds) {
  bar.SetMaxValue(full);
  TweenProperty(bar, "value", value, seconds);
}

}  // namespace

// num must be a valid index, which the next and previous buttons check first.
void MenuManager::JetHandlers(int num) {
  const JetCatalogueEntry& shown = Fighter_Jets[num];
  // The first jet is marked owned each time, so there is one to fall back on: ActiveJet returns 0
  // when the stored index is not in the list.
  Prefs::SetInt(PrefKeys::JetOwned(Fighter_Jets[0].jetName), 1);
  if (selectPlayer) selectPlayer->ConfirmSelected(num);
  playBtnSoundVariant3();

  counter = num;
  for (int i = 0; i < Fighter_Jets.Count(); ++i) {
    Fighter_Jets[i].jet_Model->SetActive(i == num);
    Fighter_Jets[i].JetShadow->SetActive(i == num);
  }
  for (int i = 0; i < JetSwitcher.Count(); ++i) {
    PanelHandler(JetSwitcher[i]->Child(0), JetSwitcher[i]->Child(1), i == num);
    JetNames[i]->SetActive(i == num);
  }
  ShowJetFigures(shown);

  Temp::SelectedPurchaseItemType = PurchaseItemTypes::Jet;
  ToggleBuyBtn(IsShownJetOwned());
  // Returning here leaves the stored active jet at the last owned one shown, which is where
  // leaving the page goes back to.
  if (!IsShownJetOwned()) return UpdatePriceTag(shown.jet_Price);
  OnClickNext();
  InitializeJetCamos();
}

void MenuManager::InitializeJetCamos() {
  _skinsHandler->Initialize();
  _isJetCamosActive = false;
}

void MenuManager::ShowJetFigures(const JetCatalogueEntry& jet) {
  FillBar(*speed, 2500, jet.speed, 0.52f);
  FillBar(*hp, 15000, jet.hp, 0.55f);
  FillBar(*lockingRange, 8000, jet.lockingRange, 0.72f);
  jetSpeed->SetText(fmt::format("{} KM/H", jet.speed));
  jetHp->SetText(fmt::format("{} ARMOR", jet.hp));
  jetLockingRange->SetText(fmt::format("{} KM", jet.lockingRange / kMetresPerKilometre));
}

void MenuManager::OnClickNext_JetSelection() {
  if (Fighter_Jets.HasIndex(counter + 1)) JetHandlers(counter + 1);
}

void MenuManager::OnClickPrevious_JetSelection() {
  if (counter > 0) JetHandlers(counter - 1);
}

void MenuManager::OnClickNext() { Prefs::SetInt(PrefKeys::ActiveJet, counter); }

void MenuManager::OnClickPlay() {
  Analytics::LogEvent("MainMenu_BtnPlay");
  ToggleJetSelectionCam(true);
  PanelHandler(main_Panel, jet_Selection, true);
  _skinsHandler->ActivateSkinsUI(true);
  playBtnSound();
}

void MenuManager::OnClickBack_JetSelection() {
  PanelHandler(jet_Selection, main_Panel, true);
  _skinsHandler->ActivateSkinsUI(false);
  ShowJetCamos(false);
  ToggleJetSelectionCam(false);
  // Comes last, so that a jet that was only previewed gives way to the stored one, with its own
  // price and buttons.
  JetHandlers(ActiveJet());
}

void MenuManager::BuyItem() {
  if (Temp::SelectedPurchaseItemType == PurchaseItemTypes::Jet)
    OnClickBuy_jet();
  else if (Temp::SelectedPurchaseItemType == PurchaseItemTypes::Skin)
    _skinsHandler->TryToBuySkin();
}

void MenuManager::TryToBuyJetSkin() { _skinsHandler->TryToBuySkin(); }

void MenuManager::OnClickBuy_jet() {
  if (IsShownJetOwned()) return;
  const int price = Fighter_Jets[counter].jet_Price;
  if (Cash() < price) return RefuseForCash();

  Analytics::LogEvent(fmt::format("Jet_Purchased_{}", counter + 1));
  // Stored before JetHandlers runs, as that reads it again to switch from buying to playing and to
  // make the jet active.
  Prefs::SetInt(PrefKeys::JetOwned(GetActiveJetName()), 1);
  purchase_Success->SetActive(true);
  JetHandlers(counter);
  Pay(price);
}

// More than a question: on success the price is paid at once, so call it once for each purchase.
// Cash equal to the price is enough.
bool MenuManager::CanBuyItem(int price) {
  if (Prefs::GetInt(PrefKeys::cash) < price) {
    RefuseForCash();
    return false;
  }
  purchase_Success->SetActive(true);
  Pay(price);
  return true;
}

// An unowned item shows the buy button alone; an owned jet shows play and the skins button, and an
// owned skin shows select.
void MenuManager::ToggleBuyBtn(bool isPurchased) {
  const bool choosingSkin = Temp::SelectedPurchaseItemType == PurchaseItemTypes::Skin;
  play_Button->SetActive(isPurchased && !choosingSkin);
  _btnSelectSkin->SetActive(isPurchased && choosingSkin);
  buy_Button->SetActive(!isPurchased);
  _skinsHandler->ShowBtnSkinsUi(isPurchased && !choosingSkin);
}

void MenuManager::UpdatePriceTag(int price) { price_Label->SetText(std::to_string(price)); }

void MenuManager::ShowJetCamos(bool isOn) {
  _isJetCamosActive = isOn;
  // Set before ToggleBuyBtn, which chooses its buttons by it.
  Temp::SelectedPurchaseItemType = isOn ? PurchaseItemTypes::Skin : PurchaseItemTypes::Jet;
  if (isOn) {
    ToggleBuyBtn(Prefs::GetBool(SkinsHandler::OwnedKey(GetActiveJetName(), _skinsHandler->activeSkinId())));
    _jetBtnsTween->PlayBackwards();
  } else {
    UpdatePriceTag(Fighter_Jets[counter].jet_Price);
    ToggleBuyBtn(IsShownJetOwned());
    _jetBtnsTween->Restart();
  }
}

void MenuManager::ToggleJetCamos() {
  if (jet_Selection->IsActive()) ToggleJetCamos(!_isJetCamosActive);
}

void MenuManager::ToggleJetCamos(bool isOn) {
  if (!jet_Selection->IsActive()) return;
  ExtensionMethods::DebugLog(*this, fmt::format("ToggleJetCamos({})", isOn), Colors::Cyan);
  _skinsHandler->ActivateSkinsUI(true);
  _skinsHandler->PlaySkinsUiTween(isOn);
  ShowJetCamos(isOn);
}

void MenuManager::ToggleJetSelectionCam(bool isOn) { PanelHandler(_mainCam, _jetSelectionCam, isOn); }

// Looks in the pack by counter, so its items must stand in the same order as Fighter_Jets. Null
// when there is no pack or no such entry.
Ref<SO_Jet> MenuManager::GetActiveSoJet() const {
  const bool listed = _soPlayerJetsPack && _soPlayerJetsPack->_jetItems.HasIndex(counter);
  return listed ? _soPlayerJetsPack->_jetItems[counter].SoItem : nullptr;
}

bool MenuManager::TryToGetActiveSoJet(Ref<SO_Jet>& jet) const {
  jet = GetActiveSoJet();
  return static_cast<bool>(jet);
}

bool MenuManager::IsShownJetOwned() const {
  return Prefs::Store().GetInt(PrefKeys::JetOwned(GetActiveJetName())) == 1;
}

int MenuManager::ActiveJet() const {
  const int stored = Prefs::Store().GetInt(PrefKeys::ActiveJet);
  return Fighter_Jets.HasIndex(stored) ? stored : 0;
}

}  // namespace zelmar
