#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class AnimationSequence;
class Button;
class CanvasGroup;
class Image;
class MenuManager;
class SkinsHandler;
class SO_Jet;
class SO_Skin;
class SO_SkinsPack;
class Text;

/// One skin's button in the skins panel.
class BtnSkin : public Component {
 public:
  static void Describe(TypeInfo<BtnSkin>& type);

  void SetupSkinBtn(Ref<SkinsHandler> handler, Ref<SO_Skin> skin);
  void SelectBtn(bool isSelected);
  void BtnClicked();

  Ref<Text> _txtName, _txtPrice;
  Ref<Image> _imgSkin;
  Ref<CanvasGroup> _cgSelected;
  Ref<Button> _btn;

 private:
  Ref<SkinsHandler> _skinsHandler;
  /// Its place under the holder, which is the skin it stands for.
  int _siblingIndex = 0;
};

/// The skins of the jet on the deck. Clicking one previews it; it is worn once bought and selected.
class SkinsHandler : public Component {
 public:
  static void Describe(TypeInfo<SkinsHandler>& type);
  /// The preference that says whether a skin has been bought.
  static std::string OwnedKey(const std::string& jetName, int skinId);

  /// Takes the menu's jet and dresses it in its active skin.
  void Initialize();
  void FillSoSkins();
  void FillSoSkinsArray();
  void CreateSkinBtns();
  void DestroyOldBtns();
  void ResetSkinsUI();
  void PlaySkinsUiTween(bool isOn);
  void ActivateSkinsUI(bool isOn);
  void UpdateUi();
  void SelectSkinBtn(int skinId);
  void ClickSkin(int skinId) { SelectSkinBtn(skinId); }
  void DeselectSkinBtns();
  void UpdateBtns();
  void TryToBuySkin();
  void PurchasePassed();
  void PurchaseFailed();
  /// Wears the selected skin if it is owned, and otherwise goes back to the active one.
  void SelectSkin();
  /// Puts the selected skin on the model, bought or not, to be looked at.
  void AssignSkinToJet();
  void TweenInCamos(bool isOn);
  void ToggleCamos();
  void ToggleCamos(bool isOn);
  void ShowBtnSkinsUi(bool isOn);

  int activeSkinId() const;
  void SetActiveSkinId(int skinId);
  std::string isJetSkinUnlockedKey() const { return OwnedKey(m_JetName, _selectedSkinId); }
  std::string isJet1stSkinUnlockedKey() const { return OwnedKey(m_JetName, 0); }

  /// The button that wears the selected skin, which the menu shows and hides itself.
  Ref<SceneObject> _btnSelectSkinGo;
  Ref<SceneObject> _skinUiGo;
  /// Played forward, these bring in the button that opens the panel, and the panel.
  Ref<AnimationSequence> _btnSkinsUiTween, _skinUiTween;
  Ref<BtnSkin> _btnSkinTemplate;
  Ref<SceneObject> _skinBtnsHolder;

 private:
  bool IsSelectedSkinOwned() const { return IsOwned(_selectedSkinId); }
  bool IsOwned(int skinId) const;
  void LogSkinEvent(std::string_view what) const;

  /// The last owned jet shown, which the menu's may not be.
  std::string m_JetName;
  Ref<MenuManager> _menuManager;
  Ref<SO_Jet> _soJet;
  Ref<SO_SkinsPack> _soSkinsPack;
  List<Ref<SO_Skin>> _soSkins;
  List<Ref<BtnSkin>> _skinBtns;
  int _selectedSkinId = 0;
  int length = 0;
  bool _isInitialized = false;
  bool _oldBtnsDestroyed = false;
};

}  // namespace zelmar
