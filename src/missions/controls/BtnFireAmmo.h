#pragma once

#include <string>

#include "engine/core/List.h"
#include "missions/controls/Btn.h"

namespace zelmar {

class Image;
class SO_Item;
class Text;
class Texture;

/// A button that shows an item's card. Any piece of the card may be left out.
class BtnFireAmmo : public Btn {
 public:
  struct ClsImages {
    static void Describe(TypeInfo<ClsImages>& type);

    Ref<Image> Item, ItemShadow;
  };

  struct ClsTexts {
    static void Describe(TypeInfo<ClsTexts>& type);

    Ref<Text> Index, Price, Progress;
  };

  struct ClsUi {
    static void Describe(TypeInfo<ClsUi>& type);

    ClsImages Images;
    ClsTexts Texts;
    List<Ref<Image>> Stars;
    Ref<Texture> StarOff, StarOn;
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

  ClsUi _clsUi;
  Ref<SO_Item> _soItem;
};

}  // namespace zelmar
