#pragma once

#include "progress/items/SO_ItemsPack.h"

namespace zelmar {

class Material;

/// A paint scheme.
class SO_Skin : public SO_Item {
 public:
  static void Describe(TypeInfo<SO_Skin>& type);

  // Read as `Material` and `Texture`.
  Ref<Material> SkinMaterial() const { return _material; }
  Ref<Texture> SkinTexture() const { return _texture; }

  /// Copied over the jet's own material.
  Ref<Material> _material;
  Ref<Texture> _texture;
};

class SO_SkinsPack : public SO_ItemsPack {
 public:
  using ClsSkinItem = PricedEntry<SO_Skin>;
  static void Describe(TypeInfo<SO_SkinsPack>& type);

  const List<ClsSkinItem>& SkinItems() const { return _skinItems; }

  List<ClsSkinItem> _skinItems;
};

/// A jet as the hangar sells it.
class SO_Jet : public SO_Item {
 public:
  static void Describe(TypeInfo<SO_Jet>& type);

  Ref<Texture> NameSprite() const { return _nameSprite; }
  Ref<Texture> JetSprite() const { return _jetSprite; }
  Ref<Material> TargetSkinMaterial() const { return _targetSkinMaterial; }
  Ref<SO_Skin> DefaultSkin() const { return _defaultSkin; }
  Ref<SO_SkinsPack> OtherSkins() const { return _otherSkins; }

  Ref<Texture> _nameSprite;
  Ref<Texture> _jetSprite;
  /// Shared by the jet's models in the hangar and in missions, so that a skin shows in both.
  Ref<Material> _targetSkinMaterial;
  Ref<SO_Skin> _defaultSkin;
  Ref<SO_SkinsPack> _otherSkins;
};

/// The jets in the hangar's order.
class SO_JetsPack : public SO_ItemsPack {
 public:
  using ClsJetItem = PricedEntry<SO_Jet>;
  static void Describe(TypeInfo<SO_JetsPack>& type);

  const List<ClsJetItem>& JetItems() const { return _jetItems; }

  List<ClsJetItem> _jetItems;
};

}  // namespace zelmar
