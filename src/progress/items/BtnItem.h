#pragma once

#include <functional>

#include "engine/core/List.h"
#include "engine/math/Color.h"
#include "framework/run/Enums.h"
#include "missions/controls/Btn.h"

namespace zelmar {

class SO_Event;

class CanvasGroup;
class Image;
class SO_Item;
class Text;
class Texture;

/// A button that shows an item: its pictures, title, price and stars, and a look for each of its states.
class BtnItem : public Btn {
 public:
  struct ClsUi {
    struct ClsImages {
      static void Describe(TypeInfo<ClsImages>& type);
      Ref<Image> Bg, Fg, BgOverlay, Border, Item, ItemShadow, Icon;
    };
    struct ClsStateUI {
      static void Describe(TypeInfo<ClsStateUI>& type);
      Ref<Text> StateName;
      Color BorderColor{1, 1, 1, 1};
      Color BgOverlayColor{0, 0, 0, 1};
      Ref<CanvasGroup> Cg;
    };
    struct ClsTexts {
      static void Describe(TypeInfo<ClsTexts>& type);
      Ref<Text> Title, Index, Price, Progress;
    };
    static void Describe(TypeInfo<ClsUi>& type);

    ClsImages Images;
    /// One for each `ItemState`, in its order.
    List<ClsStateUI> StatesUi;
    ClsTexts Texts;
    List<Ref<Image>> Stars;
    Ref<Texture> StarOff, StarOn;
    Ref<CanvasGroup> CgProgress;
  };

  static void Describe(TypeInfo<BtnItem>& type);

  void SetupSoItem(Ref<SO_Item> item) { _soItem = item; }
  /// Keeps the item it had when the one given is gone.
  virtual void SetupItem(Ref<SO_Item> item, int itemIndex);
  void SetupStars(int onValues);
  void SetupState(ItemState state);
  void SetAsSelected(bool isSelected);
  void SetupSoItemState(ItemState state);
  void SetupBtnDynamicInput(std::function<void()> callback);
  /// The same from data: a click triggers the event asset.
  void SetupBtnDynamicInput(Ref<SO_Event> callback);
  // Kept for designers' wiring; neither does anything.
  void FillReferences() {}
  void SetupInitialState() {}
  void SetItemSprite(Ref<Texture> sprite);
  void SetItemShadowSprite(Ref<Texture> sprite);
  void SetupProgress(const std::string& text);

  const ClsUi& clsUi() const { return _clsUi; }

  ClsUi _clsUi;
  Ref<SO_Item> _soItem;

 private:
  void ApplyColours(int state);
};

}  // namespace zelmar
