#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Image;
class SO_Jet;

/// A jet's button in a list of jets: its name and its picture.
class BtnJet : public Component {
 public:
  static void Describe(TypeInfo<BtnJet>& type);

  void SetupJet(Ref<SO_Jet> jet);

  Ref<Image> _jetName, _jetSprite;
};

/// Makes a button for each jet of its list, to be set up by whoever fills them.
class UiJetSelection : public Component {
 public:
  static void Describe(TypeInfo<UiJetSelection>& type);

  List<Ref<SO_Jet>> _soJets;
  Ref<BtnJet> _btnJet;
  Ref<SceneObject> _tBtnsHolder;

 private:
  void OnStart() override;

  int _soJetsLength = 0;
};

}  // namespace zelmar
