#include "progress/hangar/jets/SkinsHandler.h"

#include "engine/animation/AnimationSequence.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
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
      .Operation("BtnClicked", &BtnSkin::BtnClicked);
}

void BtnSkin::SetupSkinBtn(Ref<SkinsHandler> handler, const SO_Skin& skin) {
  _skinsHandler = handler;
  _txtName->SetText(skin._name);
  _imgSkin->SetPicture(skin._clsSprites.Item);
  _txtPrice->SetText(std::to_string(skin._price));
  SelectBtn(false);
}

void BtnSkin::SelectBtn(bool isSelected) { StaticMethods::ToggleCanvasGroup(_cgSelected, isSelected, false); }

void BtnSkin::BtnClicked() { _skinsHandler->SelectSkinBtn(Owner().SiblingIndex()); }

void SkinsHandler::Describe(TypeInfo<SkinsHandler>& type) {
  type.Field("_skinUiGo", &SkinsHandler::_skinUiGo)
      .Field("_btnSkinsUiTween", &SkinsHandler::_btnSkinsUiTween)
      .Field("_skinUiTween", &SkinsHandler::_skinUiTween)
      .Field("_btnSkinTemplate", &SkinsHandler::_btnSkinTemplate)
      .Field("_skinBtnsHolder", &SkinsHandler::_skinBtnsHolder)
      .Operation("ActivateSkinsUI", &SkinsHandler::ActivateSkinsUI)
      .Operation("PlaySkinsUiTween", &SkinsHandler::PlaySkinsUiTween)
      .Operation("SelectSkinBtn", &SkinsHandler::SelectSkinBtn)
      .Operation("TryToBuySkin", &SkinsHandler::TryToBuySkin)
      .Operation("SelectSkin", &SkinsHandler::SelectSkin);
}

std::string SkinsHandler::OwnedKey(const std::string& jetName, int skinId) {
  return fmt::format("{}_{}{}_{}", jetName, PrefKeys::Skin, skinId, PrefKeys::Unlocked);
}

void SkinsHandler::Initialize() {
  if (const Ref<SO_Jet> jet = MenuManager::instance->GetActiveSoJet()) {
    _soJet = jet;
    m_JetName = MenuManager::instance->GetActiveJetName();
  }
  _soSkins = {_soJet->_defaultSkin};
  for (const auto& entry : _soJet->_otherSkins->_skinItems) _soSkins.push_back(entry.SoItem);
  CreateSkinBtns();
  ResetSkinsUI();
}

void SkinsHandler::ActivateSkinsUI(bool isOn) {
  Owner().SetActive(isOn);
  if (isOn) return;
  _skinUiGo->SetActive(false);
  ResetSkinsUI();
}

// A preview must not outlast the panel, or it would be flown without being bought.
void SkinsHandler::PlaySkinsUiTween(bool isOn) {
  if (isOn) _skinUiGo->SetActive(true);
  isOn ? _skinUiTween->Restart() : _skinUiTween->PlayBackwards();
  UpdateUi();
}

void SkinsHandler::ShowBtnSkinsUi(bool isOn) { Play(*_btnSkinsUiTween, isOn); }

void SkinsHandler::SelectSkinBtn(int skinId) {
  _soJet->_targetSkinMaterial->CopyFrom(*_soSkins[skinId]->_material);
  _selectedSkinId = skinId;
  for (int i = 0; i < _skinBtns.Count(); ++i) _skinBtns[i]->SelectBtn(i == skinId);
  UpdateBtns();
}

void SkinsHandler::TryToBuySkin() {
  if (IsSelectedSkinOwned()) return;
  if (!MenuManager::instance->CanBuyItem(_soSkins[_selectedSkinId]->_price))
    return LogSkinEvent("PurchaseFailed");
  LogSkinEvent("PurchasePassed");
  Prefs::SetBool(OwnedKey(m_JetName, _selectedSkinId), true);
  UpdateBtns();
}

void SkinsHandler::SelectSkin() {
  if (IsSelectedSkinOwned()) {
    Prefs::SetInt(m_JetName + PrefKeys::ActiveSkinId, _selectedSkinId);
    LogSkinEvent("Selected");
  }
  UpdateUi();
}

int SkinsHandler::activeSkinId() const { return Prefs::GetInt(m_JetName + PrefKeys::ActiveSkinId); }

void SkinsHandler::CreateSkinBtns() {
  if (_skinBtns.Count() != _soSkins.Count()) {
    for (const Ref<SceneObject>& old : _skinBtnsHolder->Children()) DestroyNow(old);
    _skinBtns.clear();
    while (_skinBtns.Count() < _soSkins.Count()) {
      _skinBtns.push_back(Instantiate(_btnSkinTemplate->Owner(), _skinBtnsHolder)->GetComponent<BtnSkin>());
    }
  }
  for (int i = 0; i < _soSkins.Count(); ++i) {
    _skinBtns[i]->SetupSkinBtn(this, *_soSkins[i]);
    _skinBtns[i]->Owner().SetName(fmt::format("BtnSkin_{:02}", i + 1));
  }
}

void SkinsHandler::ResetSkinsUI() {
  _skinUiTween->Rewind();
  UpdateUi();
}

void SkinsHandler::UpdateUi() {
  const bool inRange = _skinBtns.HasIndex(activeSkinId());
  if (!inRange) LogWarning("Skin ID out of range, defaulting to first skin.");
  SelectSkinBtn(inRange ? activeSkinId() : 0);
}

void SkinsHandler::UpdateBtns() {
  MenuManager::instance->ToggleBuyBtn(IsSelectedSkinOwned());
  if (!IsSelectedSkinOwned()) MenuManager::instance->UpdatePriceTag(_soSkins[_selectedSkinId]->_price);
}

bool SkinsHandler::IsOwned(int skinId) const { return Prefs::GetBool(OwnedKey(m_JetName, skinId)); }

void SkinsHandler::LogSkinEvent(std::string_view what) const {
  Analytics::LogEvent(fmt::format("Jet_{}_Skin_{}_{}", m_JetName, what, _selectedSkinId + 1));
}

}  // namespace zelmar
