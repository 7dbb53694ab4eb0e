#include "progress/hangar/jets/UpdateJetPanel.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/hangar/MenuManager.h"
#include "progress/missiles/Missiles_Data.h"

namespace zelmar {
namespace {

void Show(const Missiles_Data& type, Text& count, Image& picture) {
  count.SetText(std::to_string(type.leftMissiles));
  picture.SetPicture(type.missileImg);
}

}  // namespace

void UpdateJetPanel::Describe(TypeInfo<UpdateJetPanel>& type) {
  type.Field("Sr_leftMSL_txt", &UpdateJetPanel::Sr_leftMSL_txt)
      .Field("Lr_leftMSL_txt", &UpdateJetPanel::Lr_leftMSL_txt)
      .Field("Current_Sr_msl_sprite", &UpdateJetPanel::Current_Sr_msl_sprite)
      .Field("Current_Lr_msl_sprite", &UpdateJetPanel::Current_Lr_msl_sprite)
      .Operation("updateMSLData", &UpdateJetPanel::updateMSLData);
}

void UpdateJetPanel::updateMSLData() {
  const Ref<MenuManager> menu = MenuManager::instance;
  if (!menu) return;
  Show(*menu->SelectedShortRange(), *Sr_leftMSL_txt, *Current_Sr_msl_sprite);
  Show(*menu->SelectedLongRange(), *Lr_leftMSL_txt, *Current_Lr_msl_sprite);
}

}  // namespace zelmar
