#pragma once

#include "engine/data/DataAsset.h"
#include "engine/reflection/Event.h"
#include "framework/run/Enums.h"

namespace zelmar {

class Texture;

/// Something that the player can collect. What collecting it grants is wired to `_onCollect`.
class SO_Item : public DataAsset {
 public:
  struct ClsKey {
    static void Describe(TypeInfo<ClsKey>& type);

    /// A designers' mark that nothing reads.
    bool Editable = false;
    /// The preference that holds the item's count.
    std::string Key;
  };

  /// The layers of the item's card.
  struct ClsSprites {
    static void Describe(TypeInfo<ClsSprites>& type);

    Ref<Texture> Bg, Fg, Item, ItemShadow, Icon;
  };

  static void Describe(TypeInfo<SO_Item>& type);

  const ClsKey& Key() const { return _clsKey; }
  /// Read as `Name`; `Name()` is the asset's own.
  const std::string& ItemName() const { return _name; }
  const std::string& Title() const { return _title.empty() ? _name : _title; }
  const std::string& Description() const { return _description; }
  ItemState State() const { return _state; }
  ItemState DefaultState() const { return _defaultState; }
  const ClsSprites& clsSprites() const { return _clsSprites; }
  Ref<Texture> Image() const { return _image; }
  Ref<Texture> Icon() const { return _icon; }
  int Price() const { return _price; }
  int Count() const { return _count; }
  int DefaultCount() const { return _defaultCount; }
  void SetState(ItemState state) { _state = state; }
  /// Gives the card's missing layers the item's own pictures.
  void FillReferences();

  /// Leaves `_count` as it is.
  int GetCountFromPrefs() const;
  void LoadData();
  void SaveData() const;
  /// Changes no count itself.
  void Collect(int amount);

  ClsKey _clsKey;
  /// As shown to the player; `Name()` is the asset's.
  std::string _name;
  std::string _title;
  std::string _description;
  ItemState _state = ItemState::Locked;
  ItemState _defaultState = ItemState::Locked;
  ClsSprites _clsSprites;
  Ref<Texture> _image;
  Ref<Texture> _icon;
  int _price = 0;
  int _count = 0;
  int _defaultCount = 0;
  Event<int> _onCollect;
};

/// An item that a loot chest shows as a card.
class SO_RewardCard : public SO_Item {};

/// A reward with no item behind it.
class SO_Reward : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Reward>& type);

  void AddAmount(int amount) { _onCollect.Invoke(amount); }

  Event<int> _onCollect;
};

}  // namespace zelmar
