#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class AnimationSequence;
class CanvasGroup;
class Image;
class SkinsHandler;
class SO_Jet;
class SO_Skin;
class Text;

/// One skin's button in the skins panel.
class BtnSkin : public Component {
 public:
  static void Describe(TypeInfo<BtnSkin>& type);

  void SetupSkinBtn(Ref<SkinsHandler> handler, const SO_Skin& skin);
  void SelectBtn(bool isSelected);
  void BtnClicked();

  Ref<Text> _txtName, _txtPrice;
  Ref<Image> _imgSkin;
  Ref<CanvasGroup> _cgSelected;

 private:
  Ref<SkinsHandler> _skinsHandler;
};

/// The skins of the jet on the deck. Clicking one previews it; it is worn once bought and selected.
class SkinsHandler : public Component {
 public:
  static void Describe(TypeInfo<SkinsHandler>& type);
  /// The preference that says whether a skin has been bought.
  static std::string OwnedKey(const std::string& jetName, int skinId);

  /// Takes the menu's jet and dresses it in its active skin.
  void Initialize();
  void ActivateSkinsUI(bool isOn);
  void PlaySkinsUiTween(bool isOn);
  void ShowBtnSkinsUi(bool isOn);
  void SelectSkinBtn(int skinId);
  void TryToBuySkin();
  /// Wears the selected skin if it is owned, and otherwise goes back to the active one.
  void SelectSkin();
  int activeSkinId() const;

  Ref<SceneObject> _skinUiGo;
  /// Played forward, these bring in the button that opens the panel, and the panel.
  Ref<AnimationSequence> _btnSkinsUiTween, _skinUiTween;
  Ref<BtnSkin> _btnSkinTemplate;
  Ref<SceneObject> _skinBtnsHolder;

 private:
  void CreateSkinBtns();
  void ResetSkinsUI();
  void UpdateUi();
  void UpdateBtns();
  bool IsSelectedSkinOwned() const { return IsOwned(_selectedSkinId); }
  bool IsOwned(int skinId) const;
  void LogSkinEvent(std::string_view what) const;

  /// The last owned jet shown, which the menu's may not be.
  std::string m_JetName;
  Ref<SO_Jet> _soJet;
  List<Ref<SO_Skin>> _soSkins;
  List<Ref<BtnSkin>> _skinBtns;
  int _selectedSkinId = 0;
};

}  // namespace zelmar
