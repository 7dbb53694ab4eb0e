#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/math/Color.h"
#include "missions/controls/Btn.h"

namespace zelmar {

class CanvasGroup;
class Image;
class SO_Item;
class Text;
class Texture;

/// A button that shows an item's card. Any piece of the card may be left out.
class BtnFireAmmo : public Btn {
 public:
  struct ClsImages {
    static void Describe(TypeInfo<ClsImages>& type);

    Ref<Image> Bg, Fg, BgOverlay, Border, Item, ItemShadow;
  };

  /// How the card looks in one of its states.
  struct ClsStateUi {
    static void Describe(TypeInfo<ClsStateUi>& type);

    std::string StateName;
    Color BorderColor = kWhite;
    Color BgOverlayColor = kBlack;
    Ref<CanvasGroup> Cg;
  };

  struct ClsTexts {
    static void Describe(TypeInfo<ClsTexts>& type);

    Ref<Text> Title, Index, Price, Progress;
  };

  struct ClsUi {
    static void Describe(TypeInfo<ClsUi>& type);

    ClsImages Images;
    List<ClsStateUi> StatesUi;
    ClsTexts Texts;
    List<Ref<Image>> Stars;
    Ref<Texture> StarOff, StarOn;
    Ref<CanvasGroup> CgProgress;
  };

  static void Describe(TypeInfo<BtnFireAmmo>& type);

  virtual void SetupItem(Ref<SO_Item> item, int index);
  void SetupSoItem(Ref<SO_Item> item) { _soItem = item; }
  void SetupStars(int count);
  void SetupProgress(std::string text);
  void SetItemSprite(Ref<Texture> sprite);
  void SetItemShadowSprite(Ref<Texture> sprite);
  /// Makes `action` the only call of `_onClick`.
  void SetupBtnDynamicInput(Callback<> action);
  // A card in a mission is never picked, starts as its data says and finds nothing; these do nothing.
  void SetAsSelected() {}
  void SetupInitialState() {}
  void FillReferences() {}

  ClsUi _clsUi;
  Ref<SO_Item> _soItem;
};

}  // namespace zelmar
