/*
 * Shows the skins of the active jet as a row of buttons and lets the player preview, buy and equip
 * them. FillSoSkinsArray gathers the skins and CreateSkinBtns gives each one a button, so a skin's
 * id is its place in _soSkins, in _skinBtns and among the holder's children. _selectedSkinId is
 * the skin being previewed, while activeSkinId is the stored choice for that jet. SelectSkinBtn
 * applies a preview, SelectSkin stores it if owned, and UpdateUi returns to the stored one. The
 * lists must be filled before any skin is selected.
 */
#include "progress/hangar/jets/SkinsHandler.h"

#include "engine/animation/AnimationSequence.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "progress/hangar/MenuManager.h"
#include "progress/items/SO_Jet.h"
#include "services/analytics/Analytics.h"

namespace zelmar {
namespace {

void Play(AnimationSequence& animation, bool forward) {
  forward ? animation.PlayForward() : animation.PlayBackwards();
}

}  // namespace

void BtnSkin::Describe(TypeInfo<BtnSkin>& type) {
  type.Field("_txtName", &BtnSkin::_txtName)
      .Field("_txtPrice", &BtnSkin::_txtPrice)
      .Field("_imgSkin", &BtnSkin::_imgSkin)
      .Field("_cgSelected", &BtnSkin::_cgSelected)
      .Field("_btn", &BtnSkin::_btn)
      .Field("_skinsHandler", &BtnSkin::_skinsHandler)
      .Field("_siblingIndex", &BtnSkin::_siblingIndex)
      .Operation("SetupSkinBtn", &BtnSkin::SetupSkinBtn)
      .Operation("SelectBtn", &BtnSkin::SelectBtn)
      .Operation("BtnClicked", &BtnSkin::BtnClicked);
}

void BtnSkin::SetupSkinBtn(Ref<SkinsHandler> handler, Ref<SO_Skin> skin) {
  _skinsHandler = handler;
  _txtName->SetText(skin->_name);
  _imgSkin->SetPicture(skin->_clsSprites.Item);
  _txtPrice->SetText(std::to_string(skin->_price));
  // Read from the hierarchy, so the button must already sit in its holder at its final place. A
  // click reports this number as the skin id.
  _siblingIndex = Owner().SiblingIndex();
  // Starts unmarked; SelectSkinBtn marks the chosen button once the whole row exists.
  SelectBtn(false);
}

void BtnSkin::SelectBtn(bool isSelected) { StaticMethods::ToggleCanvasGroup(_cgSelected, isSelected, false); }

void BtnSkin::BtnClicked() { _skinsHandler->ClickSkin(_siblingIndex); }

void SkinsHandler::Describe(TypeInfo<SkinsHandler>& type) {
  type.Field("_btnSelectSkinGo", &SkinsHandler::_btnSelectSkinGo)
      .Field("_skinUiGo", &SkinsHandler::_skinUiGo)
      .Field("_btnSkinsUiTween", &SkinsHandler::_btnSkinsUiTween)
      .Field("_skinUiTween", &SkinsHandler::_skinUiTween)
      .Field("_btnSkinTemplate", &SkinsHandler::_btnSkinTemplate)
      .Field("_skinBtnsHolder", &SkinsHandler::_skinBtnsHolder)
      .Field("_soJet", &SkinsHandler::_soJet)
      .Field("_soSkinsPack", &SkinsHandler::_soSkinsPack)
      .Field("_soSkins", &SkinsHandler::_soSkins)
      .Field("_skinBtns", &SkinsHandler::_skinBtns)
      .Field("_menuManager", &SkinsHandler::_menuManager)
      .Field("_selectedSkinId", &SkinsHandler::_selectedSkinId)
      .Field("_isInitialized", &SkinsHandler::_isInitialized)
      .Field("length", &SkinsHandler::length)
      .Field("_oldBtnsDestroyed", &SkinsHandler::_oldBtnsDestroyed)
      .Property("activeSkinId", &SkinsHandler::activeSkinId, &SkinsHandler::SetActiveSkinId)
      .ReadOnly("isJetSkinUnlockedKey", &SkinsHandler::isJetSkinUnlockedKey)
      .ReadOnly("isJet1stSkinUnlockedKey", &SkinsHandler::isJet1stSkinUnlockedKey)
      .Operation("Initialize", &SkinsHandler::Initialize)
      .Operation("FillSoSkins", &SkinsHandler::FillSoSkins)
      .Operation("FillSoSkinsArray", &SkinsHandler::FillSoSkinsArray)
      .Operation("CreateSkinBtns", &SkinsHandler::CreateSkinBtns)
      .Operation("DestroyOldBtns", &SkinsHandler::DestroyOldBtns)
      .Operation("ResetSkinsUI", &SkinsHandler::ResetSkinsUI)
      .Operation("PlaySkinsUiTween", &SkinsHandler::PlaySkinsUiTween)
      .Operation("ActivateSkinsUI", &SkinsHandler::ActivateSkinsUI)
      .Operation("UpdateUi", &SkinsHandler::UpdateUi)
      .Operation("SelectSkinBtn", &SkinsHandler::SelectSkinBtn)
      .Operation("ClickSkin", &SkinsHandler::ClickSkin)
      .Operation("DeselectSkinBtns", &SkinsHandler::DeselectSkinBtns)
      .Operation("UpdateBtns", &SkinsHandler::UpdateBtns)
      .Operation("TryToBuySkin", &SkinsHandler::TryToBuySkin)
      .Operation("PurchasePassed", &SkinsHandler::PurchasePassed)
      .Operation("PurchaseFailed", &SkinsHandler::PurchaseFailed)
      .Operation("SelectSkin", &SkinsHandler::SelectSkin)
      .Operation("AssignSkinToJet", &SkinsHandler::AssignSkinToJet)
      .Operation("TweenInCamos", &SkinsHandler::TweenInCamos)
      .Operation("ToggleCamos", static_cast<void (SkinsHandler::*)()>(&SkinsHandler::ToggleCamos))
      .Operation("ToggleCamos", static_cast<void (SkinsHandler::*)(bool)>(&SkinsHandler::ToggleCamos))
      .Operation("ShowBtnSkinsUi", &SkinsHandler::ShowBtnSkinsUi);
}

std::string SkinsHandler::OwnedKey(const std::string& jetName, int skinId) {
  // Purchases are stored under this key, which joins the jet name and skin id. Changing the
  // format, a jet's name or the order of its skins would detach saved purchases from their skins.
  return fmt::format("{}_{}{}_{}", jetName, PrefKeys::Skin, skinId, PrefKeys::Unlocked);
}

void SkinsHandler::Initialize() {
  _menuManager = MenuManager::instance;
  // The order matters: the buttons are built from the skin list, and ResetSkinsUI then selects one
  // of those buttons by index.
  FillSoSkinsArray();
  CreateSkinBtns();
  ResetSkinsUI();
  _isInitialized = true;
  _skinUiTween->PlayBackwards();
}

void SkinsHandler::FillSoSkins() {
  // Looks the menu up itself, so the list can be filled without Initialize having run. The buttons
  // are left as they are.
  _menuManager = FindComponent<MenuManager>();
  FillSoSkinsArray();
}

// Without a jet from the menu the panel keeps the one it had.
void SkinsHandler::FillSoSkinsArray() {
  Ref<SO_Jet> jet;
  if (_menuManager->TryToGetActiveSoJet(jet)) {
    _soJet = jet;
    m_JetName = _menuManager->GetActiveJetName();
  }
  _soSkinsPack = _soJet->_otherSkins;
  // The default skin comes first and so has id 0. A pack of three others gets ids 1 to 3, and
  // length becomes 4.
  _soSkins = {_soJet->_defaultSkin};
  for (const auto& entry : _soSkinsPack->_skinItems) _soSkins.push_back(entry.SoItem);
  length = _soSkins.Count();
}

void SkinsHandler::CreateSkinBtns() {
  _oldBtnsDestroyed = false;
  // Buttons are reused when their number already fits and are otherwise all replaced. Going from
  // five skins to three destroys five buttons and creates three; going from five to another five
  // just sets them up again.
  if (_skinBtnsHolder->ChildCount() != _soSkins.Count()) {
    DestroyOldBtns();
    _skinBtns.clear();
  } else {
    _skinBtns.clear();
    for (const Ref<SceneObject>& button : _skinBtnsHolder->Children())
      _skinBtns.push_back(button->GetComponent<BtnSkin>());
  }
  for (int i = 0; i < _soSkins.Count(); ++i) {
    // True only after DestroyOldBtns; in the other case _skinBtns already holds one button for
    // each skin.
    if (_oldBtnsDestroyed)
      _skinBtns.push_back(Instantiate(_btnSkinTemplate->Owner(), _skinBtnsHolder)->GetComponent<BtnSkin>());
    _skinBtns[i]->SetupSkinBtn(this, _soSkins[i]);
    // Names count from 1 with two digits, so the skin with id 0 gets BtnSkin_01.
    _skinBtns[i]->Owner().SetName(fmt::format("BtnSkin_{:02}", i + 1));
  }
}

void SkinsHandler::DestroyOldBtns() {
  // The old buttons have to be gone before new ones read their sibling index. With five still in
  // the holder, the first new button would take 5 instead of 0.
  for (const Ref<SceneObject>& old : _skinBtnsHolder->Children()) DestroyNow(old);
  _oldBtnsDestroyed = true;
}

void SkinsHandler::ResetSkinsUI() {
  _skinUiTween->Rewind();
  UpdateUi();
}

// A preview must not outlast the panel, or it would be flown without being bought.
void SkinsHandler::PlaySkinsUiTween(bool isOn) {
  // The panel must be active before its opening animation restarts. On closing it stays active, so
  // the backward animation can be seen.
  if (isOn) _skinUiGo->SetActive(true);
  isOn ? _skinUiTween->Restart() : _skinUiTween->PlayBackwards();
  UpdateUi();
}

void SkinsHandler::ActivateSkinsUI(bool isOn) {
  Owner().SetActive(isOn);
  if (isOn) return;
  _skinUiGo->SetActive(false);
  // Puts the stored skin back on the jet, so hiding the panel also ends a preview.
  ResetSkinsUI();
}

void SkinsHandler::UpdateUi() {
  int id = activeSkinId();
  // A stored id may not fit this jet's row: with four buttons, an id of 6 falls back to 0. The
  // stored value itself is not rewritten.
  if (!_skinBtns.HasIndex(id)) {
    LogWarning("Skin ID out of range, defaulting to first skin.");
    id = 0;
  }
  SelectSkinBtn(id);
}

void SkinsHandler::SelectSkinBtn(int skinId) {
  // Set first, because UpdateBtns and AssignSkinToJet both work on the selected id.
  _selectedSkinId = skinId;
  DeselectSkinBtns();
  UpdateBtns();
  AssignSkinToJet();
  // Comes after DeselectSkinBtns, which would otherwise clear this mark too. The id must be a
  // valid index, which UpdateUi makes sure of for its own call.
  _skinBtns[skinId]->SelectBtn(true);
}

void SkinsHandler::DeselectSkinBtns() {
  for (const Ref<BtnSkin>& button : _skinBtns) button->SelectBtn(false);
}

void SkinsHandler::UpdateBtns() {
  MenuManager::instance->ToggleBuyBtn(IsSelectedSkinOwned());
  // An owned skin has no price to show, so the tag is updated just for one that can still be
  // bought.
  if (!IsSelectedSkinOwned()) MenuManager::instance->UpdatePriceTag(_soSkins[_selectedSkinId]->_price);
}

void SkinsHandler::AssignSkinToJet() {
  // Copies the skin into the jet's target material instead of replacing the reference, so whatever
  // already uses that material takes on the new look. This happens for skins that are not owned as
  // well, which is what makes a preview.
  _soJet->_targetSkinMaterial->CopyFrom(*_soSkins[_selectedSkinId]->_material);
}

// An owned skin is not sold twice.
void SkinsHandler::TryToBuySkin() {
  if (IsSelectedSkinOwned()) return;
  MenuManager::instance->CanBuyItem(_soSkins[_selectedSkinId]->_price) ? PurchasePassed() : PurchaseFailed();
}

void SkinsHandler::PurchasePassed() {
  LogSkinEvent("PurchasePassed");
  Prefs::SetBool(isJetSkinUnlockedKey(), true);
  // Follows the write above, since it asks again whether the selected skin is owned and sets the
  // buy button by the answer. Buying does not equip the skin; SelectSkin does that.
  UpdateBtns();
}

void SkinsHandler::PurchaseFailed() { LogSkinEvent("PurchaseFailed"); }

void SkinsHandler::SelectSkin() {
  if (IsSelectedSkinOwned()) {
    SetActiveSkinId(_selectedSkinId);
    LogSkinEvent("Selected");
  }
  // Reached in both cases. If skin 0 is stored and skin 2 is previewed but not owned, this returns
  // the jet to skin 0; if skin 2 is owned, it has just been stored and stays selected.
  UpdateUi();
}

// Moves the panel's animation alone; unlike PlaySkinsUiTween, it neither activates the panel nor
// resets the preview.
void SkinsHandler::TweenInCamos(bool isOn) { Play(*_skinUiTween, isOn); }

void SkinsHandler::ToggleCamos() { MenuManager::instance->ToggleJetCamos(); }

void SkinsHandler::ToggleCamos(bool isOn) { MenuManager::instance->ToggleJetCamos(isOn); }

void SkinsHandler::ShowBtnSkinsUi(bool isOn) { Play(*_btnSkinsUiTween, isOn); }

// The jet's name is part of the key, so each jet remembers its own skin. m_JetName must therefore
// be filled before this is read or written.
int SkinsHandler::activeSkinId() const { return Prefs::GetInt(m_JetName + PrefKeys::ActiveSkinId); }

void SkinsHandler::SetActiveSkinId(int skinId) { Prefs::SetInt(m_JetName + PrefKeys::ActiveSkinId, skinId); }

bool SkinsHandler::IsOwned(int skinId) const { return Prefs::GetBool(OwnedKey(m_JetName, skinId)); }

void SkinsHandler::LogSkinEvent(std::string_view what) const {
  // Skins are logged counting from 1, like the button names: selecting id 0 on a jet named F16
  // gives Jet_F16_Skin_Selected_1.
  Analytics::LogEvent(fmt::format("Jet_{}_Skin_{}_{}", m_JetName, what, _selectedSkinId + 1));
}

}  // namespace zelmar
