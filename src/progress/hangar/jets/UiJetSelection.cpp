/*
 * Starting the component puts a copy of the template button under the holder for each entry in the
 * jet list. The copies get no jet here; SetupJet gives a button its two pictures, both read from
 * the same jet asset.
 */
#include "progress/hangar/jets/UiJetSelection.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "progress/items/SO_Jet.h"

namespace zelmar {

void BtnJet::Describe(TypeInfo<BtnJet>& type) {
  type.Field("_jetName", &BtnJet::_jetName)
      .Field("_jetSprite", &BtnJet::_jetSprite)
      .Operation("SetupJet", &BtnJet::SetupJet);
}

void BtnJet::SetupJet(Ref<SO_Jet> jet) {
  _jetName->SetPicture(jet->_nameSprite);
  _jetSprite->SetPicture(jet->_jetSprite);
}

void UiJetSelection::Describe(TypeInfo<UiJetSelection>& type) {
  type.Field("_soJets", &UiJetSelection::_soJets)
      .Field("_btnJet", &UiJetSelection::_btnJet)
      .Field("_tBtnsHolder", &UiJetSelection::_tBtnsHolder)
      .Field("_soJetsLength", &UiJetSelection::_soJetsLength);
}

void UiJetSelection::OnStart() {
  // Counted once at the start, so a jet added later gets no button.
  _soJetsLength = _soJets.Count();
  for (int i = 0; i < _soJetsLength; ++i) Instantiate(_btnJet->Owner(), _tBtnsHolder);
}

}  // namespace zelmar
