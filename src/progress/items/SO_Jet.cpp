/*
 * Registers skins, jets and the packs of both with the reflection layer, each on top of its item
 * base class. A jet points to its default skin and to a pack of other skins, and each pack adds a
 * typed list of its own.
 */
#include "progress/items/SO_Jet.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

// The getters are called SkinMaterial and SkinTexture because a method named Material would clash
// with the type of that name in its own return type. The registered names are strings and have no
// such limit.
void SO_Skin::Describe(TypeInfo<SO_Skin>& type) {
  type.Base<SO_Item>()
      .Field("_material", &SO_Skin::_material)
      .Field("_texture", &SO_Skin::_texture)
      .ReadOnly("Material", &SO_Skin::SkinMaterial)
      .ReadOnly("Texture", &SO_Skin::SkinTexture);
}

void SO_SkinsPack::Describe(TypeInfo<SO_SkinsPack>& type) {
  type.Base<SO_ItemsPack>()
      .Field("_skinItems", &SO_SkinsPack::_skinItems)
      .ReadOnly("SkinItems", &SO_SkinsPack::SkinItems);
}

void SO_Jet::Describe(TypeInfo<SO_Jet>& type) {
  type.Base<SO_Item>()
      .Field("_nameSprite", &SO_Jet::_nameSprite)
      .Field("_jetSprite", &SO_Jet::_jetSprite)
      .Field("_targetSkinMaterial", &SO_Jet::_targetSkinMaterial)
      .Field("_defaultSkin", &SO_Jet::_defaultSkin)
      .Field("_otherSkins", &SO_Jet::_otherSkins)
      .ReadOnly("NameSprite", &SO_Jet::NameSprite)
      .ReadOnly("JetSprite", &SO_Jet::JetSprite)
      .ReadOnly("TargetSkinMaterial", &SO_Jet::TargetSkinMaterial)
      .ReadOnly("DefaultSkin", &SO_Jet::DefaultSkin)
      .ReadOnly("OtherSkins", &SO_Jet::OtherSkins);
}

void SO_JetsPack::Describe(TypeInfo<SO_JetsPack>& type) {
  type.Base<SO_ItemsPack>()
      .Field("_jetItems", &SO_JetsPack::_jetItems)
      .ReadOnly("JetItems", &SO_JetsPack::JetItems);
}

}  // namespace zelmar
