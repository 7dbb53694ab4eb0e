#pragma once

#include "progress/items/SO_ItemsPack.h"

namespace zelmar {

class Material;

/// A paint scheme.
class SO_Skin : public SO_Item {
 public:
  static void Describe(TypeInfo<SO_Skin>& type);

  /// Copied over the jet's own material.
  Ref<Material> _material;
  Ref<Texture> _texture;
};

class SO_SkinsPack : public SO_ItemsPack {
 public:
  using ClsSkinItem = PackEntry<SO_Skin>;
  static void Describe(TypeInfo<SO_SkinsPack>& type);

  List<ClsSkinItem> _skinItems;
};

/// A jet as the hangar sells it.
class SO_Jet : public SO_Item {
 public:
  static void Describe(TypeInfo<SO_Jet>& type);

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
  using ClsJetItem = PackEntry<SO_Jet>;
  static void Describe(TypeInfo<SO_JetsPack>& type);

  List<ClsJetItem> _jetItems;
};

}  // namespace zelmar
