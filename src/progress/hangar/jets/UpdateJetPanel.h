#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Image;
class Text;

/// The jet panel's summary of the missiles carried, refreshed whenever it appears or disappears.
class UpdateJetPanel : public Component {
 public:
  static void Describe(TypeInfo<UpdateJetPanel>& type);

  void updateMSLData();

  Ref<Text> Sr_leftMSL_txt, Lr_leftMSL_txt;
  Ref<Image> Current_Sr_msl_sprite, Current_Lr_msl_sprite;
  /// One picture for each type of the kind, in the menu's order.
  List<Ref<Image>> Sr_MSL_sprites, Lr_MSL_sprites;

 private:
  void OnEnable() override { updateMSLData(); }
  void OnDisable() override { updateMSLData(); }
};

}  // namespace zelmar
