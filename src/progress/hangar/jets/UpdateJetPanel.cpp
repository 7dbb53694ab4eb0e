/*
 * Shows, for two kinds of missile, how many are left of the selected type and that type's picture.
 * The menu supplies the missile data, the preferences supply the selection, and the panel's own
 * lists supply the pictures.
 */
#include "progress/hangar/jets/UpdateJetPanel.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "progress/hangar/MenuManager.h"
#include "progress/missiles/Missiles_Data.h"

namespace zelmar {
namespace {

// The stored selection indexes both lists, so they must run in the same order and both reach the
// selected entry. A stored 2 shows the third type's count beside the third picture.
void Show(const List<Ref<Missiles_Data>>& types, const List<Ref<Image>>& pictures, const char* selectedKey,
          Text& count, Image& picture) {
  const int selected = Prefs::Store().GetInt(selectedKey);
  count.SetText(std::to_string(types[selected]->leftMissiles));
  picture.SetPicture(pictures[selected]->Picture());
}

}  // namespace

void UpdateJetPanel::Describe(TypeInfo<UpdateJetPanel>& type) {
  type.Field("Sr_leftMSL_txt", &UpdateJetPanel::Sr_leftMSL_txt)
      .Field("Lr_leftMSL_txt", &UpdateJetPanel::Lr_leftMSL_txt)
      .Field("Current_Sr_msl_sprite", &UpdateJetPanel::Current_Sr_msl_sprite)
      .Field("Current_Lr_msl_sprite", &UpdateJetPanel::Current_Lr_msl_sprite)
      .Field("Sr_MSL_sprites", &UpdateJetPanel::Sr_MSL_sprites)
      .Field("Lr_MSL_sprites", &UpdateJetPanel::Lr_MSL_sprites)
      .Operation("updateMSLData", &UpdateJetPanel::updateMSLData);
}

void UpdateJetPanel::updateMSLData() {
  LogInfo("updateMSLData");
  const Ref<MenuManager> menu = MenuManager::instance;
  // Without a menu there is no missile data, so the panel keeps what it last showed.
  if (!menu) return;
  Show(menu->SRmissiles_Datas, Sr_MSL_sprites, PrefKeys::SRmissileSelected, *Sr_leftMSL_txt,
       *Current_Sr_msl_sprite);
  Show(menu->LRmissiles_Datas, Lr_MSL_sprites, PrefKeys::LRmissileSelected, *Lr_leftMSL_txt,
       *Current_Lr_msl_sprite);
}

}  // namespace zelmar
